/*
 * Checks the bank of exercise 12, then plays the exercise through the named pieces of its screen.
 * The first test reads the examples directly. The others mostly go through the fixture: `enter`
 * opens a category, `answer` ticks a statement and validates it, and `marks` and `stars` read back
 * what the screen shows. `answer` acts on whichever example is open, so a category must have been
 * entered first. Progress is kept in `zelboSO.json`, which some tests fill by playing and one
 * writes itself, with a restart so that the app reads it again.
 */
#include "assets/devices/Boites.h"
#include "banks/Exemples12.h"
#include "tests/support/Played.h"

#include <map>
#include <set>

namespace pof::test {
namespace {

/// For each category: what a pupil touches to play, and the sound that follows.
const std::array<std::pair<const char*, const char*>, 7> devices{{{"Exo12/Cube", "DeSound"},
                                                                  {"piece1", "Piece"},
                                                                  {"Exo12/roue", "Loterie"},
                                                                  {"Exo12/cible", "Poc"},
                                                                  {"Container", "Lettres"},
                                                                  {"Container", "Lettres"},
                                                                  {"carte1", "Card2"}}};

/// The true statements, worked out by hand.
const std::array<std::string_view, 7> keys{"2313", "1223", "3121", "2132", "1321", "2312", "1323"};

// Categories, examples and statements count from 1 here, as in the names of the pieces, while
// `devices` and `keys` are read at the category less one.
class Exercice12 : public Played {
protected:
    void enter(int category) {
        open(12);
        tap(numerote("cat", category));
    }
    // The tap on the box is a toggle: if the statement is already ticked, this unticks it and the
    // validation has nothing to judge.
    void answer(int statement) {
        tap(numerote("Exo12/c", statement));
        tap("btValider");
    }
    int stars(const std::string& row) {
        int count = 0;
        for (int star = 1; star <= 4; ++star)
            count += sees(row + numerote("/s", star)) ? 1 : 0;
        return count;
    }
    /// One letter for each box: Yellow, Green or Red when it is ticked.
    std::string marks() {
        // Gives three characters in box order. After a wrong tick on box 3 when box 2 is true, the
        // result is "-GR": nothing on 1, green on 2, red on 3.
        std::string letters;
        for (int k = 1; k <= 3; ++k) {
            const Color color = piece(numerote("Exo12/c", k))["fond"].tint().color;
            const char letter = color == jaune ? 'Y' : color == vert ? 'G' : color == rouge ? 'R' : '?';
            // The tint counts only under a visible tick, so an unticked box gives '-' whatever its
            // colour, and '?' means a ticked box in an unexpected colour.
            letters += sees(numerote("Exo12/c", k) + "/coche") ? letter : '-';
        }
        return letters;
    }
};
using Exercice12Tour = Exercice12;

// Counts over 7 categories of 4 examples with 3 statements each: 28 true statements and 84
// different texts. With at most 10 true statements in one place, the other two can hold 20 at
// most, so each of the three places gets at least 8.
TEST(Exemples12, EachHasOneTrueStatementAndThePlacesAreShared) {
    std::map<int, int> places;
    std::set<std::string> texts;
    for (const Categorie12 category : categories12)
        for (int number = 1; number <= 4; ++number) {
            const Exemple12& example = exemple12(category, number);
            EXPECT_EQ(std::ranges::count(example.affirmations, true, &Affirmation::vraie), 1)
                << example.affirmations[0].texte;
            ++places[example.numBonneRep()];
            for (const Affirmation& statement : example.affirmations)
                texts.insert(statement.texte);
        }
    EXPECT_EQ(texts.size(), 84);
    EXPECT_THAT(places, testing::Each(testing::Pair(testing::_, testing::Le(10))));
}

// Answers each example correctly, so the number of stars in a category equals the number of the
// example just played.
TEST_F(Exercice12Tour, EveryExampleIsPlayedAndAnswered) {
    enter(1);
    for (int category = 1; category <= 7; ++category) {
        tap(numerote("btMenu", category));
        for (int example = 1; example <= 4; ++example) {
            const std::string name = "12-" + std::to_string(category) + "-" + std::to_string(example);
            SCOPED_TRACE(name);
            // Cleared before the example opens, so that a sound from the one before cannot satisfy
            // the check on the device.
            sounds.clear();
            tap(numerote("btExe", example));
            snapshot(name);
            const auto [device, sound] = devices.at(category - 1);
            touch(device);
            wait(0.45s);
            if (example == 3)
                snapshot(name + "-en-mouvement");
            wait(4.2s);
            EXPECT_THAT(sounds, Contains(sound));
            // The key is a digit in a string: category 4, example 3 reads "2132" at index 2, '3',
            // which gives statement 3.
            answer(keys.at(category - 1).at(example - 1) - '0');
            EXPECT_EQ(sounds.back(), "Juste");
            EXPECT_EQ(stars(numerote("star", category)), example);
        }
        snapshot("12-" + std::to_string(category) + "-5-juste");
    }
    EXPECT_TRUE(stage().idle());
}

TEST_F(Exercice12Tour, CoinsAndDrawnTokensKeepToTheirRoom) {
    enter(2);
    for (int example = 1; example <= 4; ++example) {
        SCOPED_TRACE(example);
        tap(numerote("btExe", example));
        const Rect table = piece("Exo12/table").stageBox(), legend = piece("Exo12/legende").stageBox();
        std::vector<Rect> coins;
        // An example may show fewer than three coins; those out of sight are left out of the
        // checks.
        for (int coin = 1; coin <= 3; ++coin)
            if (const std::string name = numerote("Exo12/piece", coin); sees(name))
                coins.push_back(piece(name).stageBox());
        for (const Rect& coin : coins) {
            EXPECT_TRUE(table.grown(-8).contains(coin));
            EXPECT_FALSE(coin.intersects(legend));
            // A coin intersects itself, so a count of 1 means that it touches none of the others.
            EXPECT_EQ(std::ranges::count_if(coins, [&](const Rect& other) { return other.intersects(coin); }),
                      1);
        }
        touch("piece1");
        wait(1s);
        expectNoTextOverText("the sides of the coins");
    }
    // A token is round, and fills its box.
    const auto apart = [](const Rect& a, const Rect& b) {
        // Compares the distance between centres with the sum of the radii. Two tokens 40 wide, 30
        // apart both across and down, are about 42.4 apart and pass, although their boxes overlap.
        return std::hypot(a.centre().x - b.centre().x, a.centre().y - b.centre().y) >= (a.w + b.w) / 2;
    };
    tap("btMenu5");
    for (int example = 1; example <= 4; ++example) {
        SCOPED_TRACE(example);
        tap(numerote("btExe", example));
        wait(1.5s);
        const Piece& urn = piece("Container");
        // The box is shrunk by the thickness of the wall, then mapped to the stage, because the
        // tokens are measured in stage coordinates too.
        const Rect inside = urn.toStage().map(urn.box().grown(-paroiBoite));
        std::vector<Rect> others;
        std::optional<Rect> drawn;
        // Tokens are numbered without a gap from 1, and the first name that is not found ends the
        // loop.
        for (int token = 1; const Piece* shown = urn.find(numerote("jeton", token)); ++token) {
            // The drawn token is recognised by its full opacity; the ones left in the urn are
            // fainter.
            if (opacity(*shown) == 1)
                drawn = shown->stageBox();
            else
                others.push_back(shown->stageBox());
        }
        // Must stop the test here, since the lines below dereference the optional.
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(inside.contains(*drawn));
        for (const Rect& other : others)
            EXPECT_TRUE(apart(*drawn, other));
    }
}

// Category 4 has the key "2132": statement 3 is wrong for example 1, and statement 1 is right for
// example 2. That makes two examples answered and one star.
TEST_F(Exercice12Tour, ProgressSurvivesARestartOpensInReviewAndCanBeErased) {
    open(12);
    EXPECT_FALSE(sees("btEffacer"));
    tap("cat4");
    answer(3);
    EXPECT_EQ(sounds.back(), "Faux");
    snapshot("12-8-faux");
    tap("btExe2");
    answer(1);

    restart();
    open(12);
    EXPECT_EQ(text("cat4/nbq"), "2/4");
    EXPECT_EQ(stars("cat4"), 1);
    snapshot("12-9-progres");
    tap("cat4");
    EXPECT_EQ(text("exemple"), "CIBLE N°1");
    // The answer given before the restart comes back corrected: the true statement 2 in green, the
    // wrong tick on 3 in red.
    EXPECT_EQ(marks(), "-GR");
    EXPECT_FALSE(sees("btValider"));
    // In review the statements no longer respond, but the device can still be played with.
    EXPECT_FALSE(canTouch("Exo12/c1"));
    EXPECT_TRUE(canTouch("Exo12/cible"));

    tap("ClipExit/bt");
    open(12);
    tap("btEffacer");
    EXPECT_TRUE(reads("Gagne une étoile"));
    EXPECT_EQ(text("cat4/nbq"), "0/4");
    EXPECT_EQ(stars("cat4"), 0);
    EXPECT_FALSE(sees("btEffacer"));
    restart();
    enter(4);
    EXPECT_EQ(marks(), "---");
}

/// The store as the app writes it, with a member of someone else's where its name sorts: "avant" before every
/// key of the app's, "notes" after "exist".
std::string zelboSO(const std::string& other, std::string_view de, std::string_view cible,
                    std::string_view urne) {
    // `other` is either empty or one whole member with its trailing comma, such as "notes":1,
    // because it is pasted between members as it stands.
    const bool first = other.starts_with("\"avant\"");
    return "{" + (first ? other : "") + R"("carte":[0,0,0,0,0,0],"cible":)" + std::string(cible) +
           R"(,"de":)" + std::string(de) + R"(,"exist":true,)" + (first ? "" : other) +
           R"("piece":[0,0,0,0,0,0],"roue":[0,0,0,0,0,0],"scrabble":[0,0,0,0,0,0],"urne":)" +
           std::string(urne) + "}\n";
}

// In each array, index n holds example n. A right answer to example 1 of category 1 turns `de`
// from [0,0,0,0,0,0] into [0,2,0,0,0,1], while a 1 at such an index still counts as answered.
// Saving must keep the foreign member byte for byte.
TEST_F(Exercice12, ALongStoreShowsItsProgressAndKeepsWhatElseItHolds) {
    const auto zeros = "[0,0,0,0,0,0]";
    for (const std::string& value : longJsonValues())
        for (const char* name : {"avant", "notes"}) {
            const std::string other = '"' + std::string(name) + "\":" + value + ',';
            SCOPED_TRACE(name + value.substr(0, 3));
            writeFile("/stores/zelboSO.json", zelboSO(other, zeros, "[0,1,0,0,0,1]", "[0,0,2,0,0,1]"));
            restart();
            open(12);
            EXPECT_EQ(text("cat4/nbq"), "1/4");
            EXPECT_EQ(text("cat5/nbq"), "1/4");
            EXPECT_EQ(stars("cat5"), 1);

            tap("cat1");
            answer(2);
            EXPECT_EQ(parting(readFile("/stores/zelboSO.json"),
                              zelboSO(other, "[0,2,0,0,0,1]", "[0,1,0,0,0,1]", "[0,0,2,0,0,1]")),
                      "");
            tap("ClipExit/bt");
            open(12);
            tap("btEffacer");
            // Erasing writes a bare store: the arrays return to zeros and the foreign member goes
            // with them.
            EXPECT_EQ(parting(readFile("/stores/zelboSO.json"), zelboSO("", zeros, zeros, zeros)), "");
        }
}

// The category is tapped straight after the erase button, with no wait between, and must already
// open without its old answer.
TEST_F(Exercice12, ErasingHoldsWhenACategoryIsChosenAtOnce) {
    enter(1);
    answer(2);
    tap("ClipExit/bt");
    open(12);
    touch("btEffacer");
    tap("cat1");
    EXPECT_EQ(marks(), "---");
    EXPECT_EQ(stars("star1"), 0);
}

TEST_F(Exercice12, OneStatementIsTickedAtATimeAndValidatedOnce) {
    enter(1);
    sounds.clear();
    tap("Exo12/c2");
    tap("Exo12/c3");
    EXPECT_EQ(marks(), "--Y");
    // Statement 3 is already ticked, so this tap unticks it, and the validation that follows does
    // nothing.
    answer(3);
    EXPECT_EQ(marks(), "---");
    tap("Exo12/c2");
    // Choosing the example already open drops the pending tick, so the next validation stays
    // silent as well.
    tap("btExe1");
    tap("btValider");
    EXPECT_THAT(sounds, IsEmpty());
    answer(2);
    EXPECT_EQ(marks(), "-G-");
    EXPECT_TRUE(sees("btValider"));
    EXPECT_FALSE(canTouch("btValider"));
}

// Each way interrupts the entrance 0.6 s after the category is touched. A change of example or of
// category must still bring the screen to its final place, and leaving must remove it.
TEST_F(Exercice12, TheScreenEndsInPlaceWhenChangedDuringItsEntrance) {
    for (const char* way : {"btExe2", "btMenu5", "ClipExit/bt"}) {
        SCOPED_TRACE(way);
        open(12);
        touch("cat1");
        wait(0.6s);
        touch(way);
        settle();
        // Compared as a string_view because `==` on two `const char*` would compare addresses.
        if (way == std::string_view("ClipExit/bt")) {
            EXPECT_TRUE(atHome());
            EXPECT_FALSE(find("Exo12"));
            continue;
        }
        EXPECT_NEAR(piece("Exo12").stageBox().bottom(), stage().size.h, 0.01);
        EXPECT_NEAR(piece("Exo12").stageBox().centre().x, stage().size.w / 2, 0.01);
        tap("ClipExit/bt");
    }
}

// Each device is interrupted early and later in its motion, by another example, by its own tab and
// by leaving. The 4.2 s wait gives leftover animations time to end before the stage must be idle.
TEST_F(Exercice12, LeavingADeviceInMotionLeavesNothingStuck) {
    for (int category = 1; category <= 7; ++category)
        for (const Seconds moment : {0.2s, 0.75s}) {
            const char* device = devices.at(category - 1).first;
            SCOPED_TRACE(device);
            enter(category);
            for (const std::string& way : {std::string("btExe4"), numerote("btMenu", category)}) {
                touch(device);
                wait(moment);
                touch(way);
                wait(4.2s);
                EXPECT_TRUE(stage().idle());
            }
            touch(device);
            wait(moment);
            tap("ClipExit/bt");
            EXPECT_TRUE(atHome());
            EXPECT_TRUE(stage().idle());
        }
}

// The wheel is touched once, so the turning measured after both changes belongs to that same spin.
TEST_F(Exercice12, TheWheelSpinsOnThroughAChangeOfExampleAndItsOwnTab) {
    enter(3);
    touch("Exo12/roue");
    for (const char* way : {"btExe4", "btMenu3"}) {
        touch(way);
        const double before = piece("roues").rotation();
        wait(0.1s);
        EXPECT_NE(piece("roues").rotation(), before) << way;
    }
}

TEST_F(Exercice12, ADartInFlightStopsWhereItIsWhenTheExampleChanges) {
    enter(4);
    touch("Exo12/cible");
    wait(0.3s);
    sounds.clear();
    touch("btExe2");
    // Read right after the change and compared one second later: equal positions show that the
    // flight stopped, and the check against (0, 140) rules out a dart merely put at that point.
    const Point stopped = piece("flechette").position();
    wait(1s);
    EXPECT_EQ(piece("flechette").position(), stopped);
    EXPECT_NE(stopped, (Point{0, 140}));
    EXPECT_EQ(piece("flechette/pointe").frame(), 1);
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_EQ(piece("Exo12/cible").frame(), 2);
}

TEST_F(Exercice12, TheDeckButtonComesAndGoesWithTheCards) {
    enter(7);
    tap("btExe3");
    // Pressed and released by hand, because the deck shows only while the button is held.
    stage().pointer.press(centre("BtCartes12"));
    EXPECT_TRUE(sees("JeuDe32"));
    stage().pointer.release(centre("BtCartes12"));
    tap("btMenu1");
    EXPECT_FALSE(sees("BtCartes12") || sees("Cartes6") || sees("JeuDe32"));
}

} // namespace
} // namespace pof::test
