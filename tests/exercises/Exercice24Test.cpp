/*
 * Plays guided activity 24 as a pupil would, with taps, drags and typed answers, and checks what
 * the stage then shows and which sound came last. A test goes to a page with reach, acts on it,
 * then reads back texts, tints, frames and positions. Where dice are thrown, the expected texts
 * are worked out from the dice objects, so the random results need not be known beforehand.
 * Several checks depend on the time waited since the last action, so waits and checks must keep
 * their order. The aliases of the fixture only give the tests other suite names.
 */
#include "devices/Tetraedre.h"
#include "tests/support/Guided.h"

namespace pof::test {
namespace {

class Exercice24 : public Guided {
protected:
    Exercice24() : Guided(24) {}

    // Looks the dice up again at each call, in child order, so index 0 and front() are the same
    // die. The pointers are borrowed from Exo24 and must not be kept across a page change, which
    // removes the dice.
    std::vector<Tetraedre*> dice() const {
        std::vector<Tetraedre*> found;
        for (const auto& child : piece("Exo24").children())
            if (auto* die = dynamic_cast<Tetraedre*>(child.get()))
                found.push_back(die);
        return found;
    }
    // Taps the point where the die's own origin lies on the stage; at() throws if the page has no
    // die of that index.
    void throwDie(int index) { tapAt(dice().at(index)->toStage().map(Point{})); }
};
using Exercice24Tour = Exercice24;
// The flow of every guided activity, tested once, on this one.
using ActiviteGuidee = Exercice24;

TEST_F(Exercice24Tour, EveryPageToTheEnd) {
    // These are not simply the values given to reach: the twelve entries repeat 5, 8 and 9 and
    // stop at 9, while a test below reaches 11.
    EXPECT_THAT(tour(), ElementsAre(1, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9, 9));
    EXPECT_EQ(sounds.back(), "End");
    EXPECT_EQ(text("scoreT"), "100 %");
    EXPECT_TRUE(sees("s5"));

    EXPECT_FALSE(find("ClipExit"));
    tap("btQuitter");
    EXPECT_TRUE(atHome());
}

TEST_F(Exercice24Tour, EachThrowIsCountedOnceHoweverFastThePupilTaps) {
    reach(1);
    // Indexed by the face itself, so slot 0 is never read and at() throws on a result above 4.
    std::array<int, 5> thrown{};
    for (int throws = 0; throws < 8; ++throws) {
        throwDie(0);
        // The result is read right after the tap, while the die still rolls, so it has to be fixed
        // when the throw begins.
        ++thrown.at(dice().front()->resultatFinal());
        // Taps again at each frame of the roll. If one of these taps were counted, the tallies on
        // screen would exceed those in thrown.
        for (; dice().front()->estEnTrainDeLancer(); wait(frameLength))
            throwDie(0);
    }
    for (int face = 1; face <= 4; ++face)
        EXPECT_EQ(text(numerote("n", face)), thrown.at(face) == 0 ? "..." : std::to_string(thrown.at(face)));
    picture("b-joue");

    reach(6);
    // Whichever of the two dice is tapped, both must roll: the other is still moving after 1.9 s,
    // and the results are shown at 2.1 s.
    for (const int die : {0, 1}) {
        throwDie(die);
        wait(1.9s);
        EXPECT_TRUE(dice().at(1 - die)->estEnTrainDeLancer());
        // Joined together the three fields read 0, so during the roll one shows 0 and the other
        // two are empty.
        EXPECT_EQ(text("val1") + text("val2") + text("val3"), "0");
        wait(0.2s);
        EXPECT_EQ(text("val1"), std::to_string(dice().front()->resultatFinal()));
        EXPECT_EQ(std::stoi(text("val3")), dice().front()->resultatFinal() + dice().back()->resultatFinal());
    }
    picture("b-joue");
}

TEST_F(Exercice24Tour, AWrongChoiceShowsThePopUpForTwoSeconds) {
    for (const int target : {2, 3, 4}) {
        reach(target);
        touch("btValider");
        // The pop-up must still be there 2.2 s after the tap and be gone at 2.8 s.
        wait(2.2s);
        EXPECT_EQ(sounds.back(), "Faux");
        EXPECT_TRUE(sees("bad"));
        picture("b-faux");
        expectNoTextOverText("the pop-up");
        wait(0.6s);
        EXPECT_FALSE(sees("bad") || sees("btSuite"));
        EXPECT_EQ(opacity(piece("aide")), 1);
    }
}

TEST_F(Exercice24Tour, WrongAnswersOnTheKeypad) {
    const std::string first = "La première réponse est correcte, mais pas la deuxième.";
    const std::string second = "La deuxième réponse est correcte, mais pas la première.";
    reach(8);
    expectRefused({{"", "Indique une valeur avant de valider !"},
                   {"7", " Non... Combien le tableau comporte-t-il de cases ?"}});
    reach(9);
    // 5 is a right second value, as 4/5 and 8/5 show, yet 05 is refused: the leading zero makes it
    // wrong.
    expectRefused({{"2/", "Complète les deux valeurs demandées avant de valider !"},
                   {"2/05", first},
                   {"4/5", second},
                   {"4/4", "Aucune des deux réponse n'est correcte, regarde bien le tableau !"}});
    answer("8/5");
    EXPECT_TRUE(solved());
    reach(11);
    expectRefused({{"3/6", first},
                   {"4/10", second},
                   {"4/6", "Aucune des deux réponse n'est correcte, observe bien l'arbre !"}});
}

TEST_F(Exercice24Tour, TheTableNeedsSixRightCellsAndNoWrongOne) {
    reach(7);
    EXPECT_FALSE(canTouch("a24"));
    // Five right cells are one short of the six that bring the button.
    fillTable(4, 5);
    EXPECT_FALSE(sees("tValide"));
    tap("a41");
    // 05 counts as the sixth filled cell, so the button comes, but it is then marked wrong
    // although the same cell takes 5 below.
    type("05");
    EXPECT_EQ(text("sortie"),
              "Tu as complété 6 cases du tableau !\nTouche le bouton Valider pour vérifier !");
    tap("tValide");
    EXPECT_EQ(sounds.back(), "Faux");
    EXPECT_EQ(piece("a41").tint().color, rouge);
    EXPECT_EQ(piece("a11").tint().color, vert);
    picture("b-faux");
    // Mended in place, the cell is no longer marked wrong; the others keep their marks until a tap.
    type("5");
    settle();
    EXPECT_EQ(piece("a41").tint().color, bleu);
    EXPECT_EQ(piece("m41").frame(), 1);
    EXPECT_EQ(piece("m11").frame(), 2);
    // Emptying the cell brings the count back to five, so both the button and its message must go.
    type("");
    EXPECT_FALSE(sees("tValide"));
    EXPECT_EQ(text("sortie"), "");

    fillTable(4, 16);
    tap("tValide");
    EXPECT_TRUE(reads("Fantastique, tu as rempli correctement toutes les cases !!"));
    EXPECT_FALSE(find("Clavier04") || canTouch("a11"));
}

TEST_F(ActiviteGuidee, LabelsSnapReplaceEachOtherAndGoHome) {
    reach(5);
    const Point home = centre("e10");
    place("9", "c1");
    EXPECT_FALSE(sees("btValider"));
    formFraction("4", "3");
    EXPECT_EQ(sounds.back(), "Faux");
    // The 4 has taken c1, where the 9 lay; a label pushed out of its slot goes back to where it
    // started.
    EXPECT_EQ(centre("e10"), home);
    EXPECT_EQ(piece("e5").position(), piece("c1").position());

    drag("e10", {0, 0});
    EXPECT_EQ(centre("e10"), home);
    EXPECT_FALSE(sees("btValider"));

    formFraction("6", "8");
    EXPECT_TRUE(solved());
    EXPECT_FALSE(sees("e10") || canTouch("e7"));
    EXPECT_TRUE(sees("e7"));
}

TEST_F(ActiviteGuidee, NextAnswersOnlyOnceItIsInAndContinuingKeepsThePage) {
    reach(8);
    // The value is typed before the exit panel opens, so the sound Juste after btContinuer proves
    // that it was kept.
    type("16");
    tap("ClipExit/bt");
    EXPECT_FALSE(canTouch("t1"));
    tap("btContinuer");
    touch("tValide");
    EXPECT_EQ(sounds.back(), "Juste");
    wait(0.2s);
    // 0.2 s after the right answer btSuite is not ready yet, so a tap at its centre must not turn
    // the page.
    tapAt(centre("btSuite"));
    EXPECT_EQ(page(), 8);
    settle();
    next();
    EXPECT_EQ(page(), 9);
    EXPECT_FALSE(find("Clavier09"));
}

TEST_F(Exercice24, LeavingDuringAThrowLeavesNothingBehind) {
    // Each page is left in mid-throw in two ways, by quitting and by going on. A roll that
    // outlived its page would keep the stage from being idle.
    for (const int target : {1, 6}) {
        reach(target);
        throwDie(0);
        quitAndConfirm();
        EXPECT_TRUE(atHome() && stage().idle());
        reach(target);
        throwDie(0);
        next();
        wait(0.1s);
        EXPECT_THAT(dice(), IsEmpty());
        EXPECT_TRUE(stage().idle());
    }
}

TEST_F(Exercice24, QuittingWorksOnEveryPage) {
    expectQuitWorksOnEveryPage();
}

} // namespace
} // namespace pof::test
