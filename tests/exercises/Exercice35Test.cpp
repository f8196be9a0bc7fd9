/*
 * Plays exercise 35 through its screen: reach() brings up a page, touches and typed answers work
 * the wheel, the token box, the labels and the tree, and the checks read back texts, sounds and
 * pieces by name. The fixture holds just the exercise number, so what a test relies on is the page
 * it has reached and the recorded sounds, which it clears before counting. The alias ending in
 * Tour gives some tests a second suite name on the same fixture.
 */
#include "assets/devices/Roue.h"
#include "tests/support/Faces.h"
#include "tests/support/Guided.h"

#include <set>

namespace pof::test {
namespace {

class Exercice35 : public Guided {
protected:
    Exercice35() : Guided(35) {}
};
using Exercice35Tour = Exercice35;

// The list has thirteen entries but ends at 11, because 4 and 11 both come twice.
TEST_F(Exercice35Tour, EveryPageToTheEnd) {
    EXPECT_THAT(tour(), ElementsAre(1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 11));
    EXPECT_FALSE(find("arbre"));
}

TEST_F(Exercice35Tour, TheGameIsWonAboveThirtyWithTheGreenToken) {
    reach(1);
    std::set<std::string> seen;
    // The draws vary, so the game is replayed until ten different pairs of value and colour have
    // come up. If 200 games are not enough, the count after the loop fails.
    for (int game = 0; game < 200 && seen.size() < 10; ++game) {
        ASSERT_FALSE(canTouch("boiteJetons"));
        touch("roue");
        EXPECT_FALSE(sees("infos"));
        wait(5s);
        ASSERT_FALSE(canTouch("roue"));
        const auto [shown, clearance] = sectorShown(piece("roue"));
        EXPECT_EQ(text("valRoue"), "Valeur obtenue : " + shown);
        EXPECT_GE(clearance, margeDuPointeur - 1e-6);
        const int value = std::stoi(shown);
        tap("boiteJetons");
        const bool green = piece("jeton/fond").tint().color == vert;
        EXPECT_EQ(text("valBoite"), green ? "Couleur obtenue : Vert" : "Couleur obtenue : Jaune");
        // Both conditions count: 40 with green wins, while 30 with green loses because the
        // comparison is strict, and 40 with yellow loses too.
        EXPECT_TRUE(reads(value > 30 && green ? "Gagné" : "Perdu"));
        // The insertion stands first so that a pair is recorded whatever its value. It reports
        // true for a new pair only, which limits the pictures to one for each colour at 40.
        if (seen.insert(text("valRoue") + text("valBoite")).second && value == 40)
            picture(green ? "b-gagne" : "b-perdu");
        tap("btAgain");
        EXPECT_EQ(text("valRoue") + text("valBoite"), "");
        EXPECT_TRUE(reads("Touche la roue"));
    }
    EXPECT_EQ(seen.size(), 10);
}

TEST_F(Exercice35, LeavingStopsTheWheelItsSoundAndTheToken) {
    for (const auto& [target, device] : {std::pair{1, "roue"}, {2, "roue2"}, {4, "boiteJetons"}}) {
        for (const bool quit : {true, false}) {
            reach(target);
            solve();
            touch(device);
            // Cleared just before leaving, so that the count below covers what the departure stops
            // and nothing from solve().
            stoppedSounds.clear();
            quit ? quitAndConfirm() : next();
            wait(0.1s);
            EXPECT_TRUE(stage().idle()) << device;
            EXPECT_EQ(std::ranges::count(stoppedSounds, "Loterie"), target == 4 ? 0 : 1) << device;
        }
    }
}

// Nothing of the game acts once its page is left, even a token on its way or a replay that fades.
TEST_F(Exercice35, LeavingDuringADrawOrAReplayLeavesNothingBehind) {
    for (const bool replay : {false, true}) {
        for (const bool quit : {true, false}) {
            SCOPED_TRACE(std::string(replay ? "replay, " : "draw, ") + (quit ? "quit" : "next"));
            reach(1);
            touch("roue");
            wait(5s);
            if (replay) {
                tap("boiteJetons");
                touch("btAgain");
            } else {
                touch("boiteJetons");
            }
            // A tenth of a second lets the draw or the replay begin without ending; the full
            // second after leaving gives any leftover action time to show.
            wait(0.1s);
            quit ? quitAndConfirm() : next();
            wait(1s);
            EXPECT_TRUE(stage().idle());
            EXPECT_TRUE(quit ? atHome() : page() == 2 && !find("boiteJetons"));
            if (!quit)
                quitAndConfirm();
        }
    }
}

TEST_F(Exercice35Tour, TheBoxIsAToyAndAnEmptyFieldIsSilent) {
    reach(4);
    for (int draw = 0; draw < 2; ++draw) {
        tap("boiteJetons");
        EXPECT_TRUE(reads("Couleur obtenue"));
        picture("b-joue");
        tap("boiteJetons");
        EXPECT_EQ(text("valBoite"), "");
    }
    // A release that acted as a second tap would clear the text again, as in the loop above.
    stage().pointer.press(centre("boiteJetons"));
    wait(1s);
    stage().pointer.release(centre("boiteJetons"));
    EXPECT_TRUE(reads("Couleur obtenue")) << "a long press keeps its token";

    sounds.clear();
    answer("");
    EXPECT_EQ(text("sortie"), "Indique une valeur avant de valider !");
    EXPECT_THAT(sounds, IsEmpty());
    expectRefused({{"4", "Non, ce n'est pas la bonne réponse..."}});
    reach(8);
    const std::string wrong = "Ah non, ce n'est pas la bonne réponse !";
    expectRefused(
        {{"5/1", wrong}, {"0/5", wrong}, {"1/0", "Une fraction avec un dénominateur égal à 0, vraiment ?"}});
    reach(12);
    expectRefused({{"1/12", wrong}, {"/4", "Complète les deux valeurs demandées avant de valider !"}});
}

TEST_F(Exercice35Tour, WrongLabelsGetASilentAlertUntilTheNextPress) {
    reach(3);
    sounds.clear();
    // Only the fifth label is wrong: putting 50 on fond5 in place of 100 is enough for the next
    // validation to accept all five.
    placeAll({"10", "20", "30", "40", "100"});
    EXPECT_TRUE(reads("au moins une erreur dans le choix des étiquettes..."));
    picture("b-faux");
    place("50", "fond5");
    EXPECT_FALSE(sees("alerte"));
    tap("btValider");
    EXPECT_TRUE(reads("Les 5 étiquettes sont placées correctement"));
    EXPECT_THAT(sounds, IsEmpty());

    reach(10);
    const Rect home = piece("e4").stageBox();
    // Two units inside the left edge is far from the centre, so a label that had jumped to the
    // pointer would show in the comparison below.
    tapAt({home.x + 2, home.centre().y});
    settle();
    EXPECT_NEAR(centre("e4").x, home.centre().x, 0.01) << "a tap on its edge does not place a label";
    placeAll(outcomes("TRCU"));
    EXPECT_TRUE(reads("au moins une erreur dans le placement des issues !"));
    EXPECT_FALSE(sees("btSuite"));
    EXPECT_FALSE(piece("e1").overlaps(piece("fond2")) || piece("e2").overlaps(piece("fond1")));
    picture("b-faux");
}

TEST_F(Exercice35Tour, TheTreeFollowsTheSteppersFromTwoToSix) {
    reach(9);
    EXPECT_FALSE(canTouch("stepper1/btMoins"));
    buildTree(6, 6);
    EXPECT_FALSE(canTouch("stepper1/btPlus"));
    EXPECT_TRUE(find("feuille36"));
    picture("b-faux");
    // Three by four makes twelve leaves, as the solved tree has, and is still wrong: the number of
    // leaves alone does not decide.
    buildTree(3, 4);
    EXPECT_TRUE(sees("sortie"));
    EXPECT_EQ(sounds.back(), "Faux");
    tap("stepper1/btPlus");
    EXPECT_FALSE(sees("sortie"));
    solve();
    EXPECT_TRUE(find("feuille12") && !find("feuille13"));
    EXPECT_FALSE(canTouch("stepper2/btPlus"));
}

TEST_F(Exercice35, TheSummaryTreeEndsUnderItsLegend) {
    reach(13);
    for (const char* leaf : {"feuille1", "feuille6"})
        EXPECT_TRUE(piece("legende").stageBox().contains(piece(leaf).stageBox())) << leaf;
    tap("ClipExit/bt");
    touch("btQuitter");
    EXPECT_TRUE(find("arbre")) << "it leaves with its page";
}

TEST_F(Exercice35, QuittingWorksOnEveryPage) {
    expectQuitWorksOnEveryPage();
}

} // namespace
} // namespace pof::test
