/*
 * Walks through the menus by touch to check where the buttons lead, what the boxes keep and what
 * remains on stage. `open` and `start` need the main menu, so a test that goes round several
 * exercises comes back to it each time, by the exit button or by `quitAndConfirm`.
 */
#include "tests/support/Played.h"

namespace pof::test {
namespace {

using Menus = Played;
using MenusTour = Played;

TEST_F(MenusTour, ReachesEveryExerciseMenuAndComesBack) {
    snapshot("00-accueil");
    // Each level with the screen number of its first exercise: 21 has screen 11, so 23 has 11 + 3
    // - 1 = 13.
    for (const auto& [niveau, premierEcran] : {std::pair{1, 5}, {2, 11}, {3, 18}}) {
        tap(numerote("MenuP/bt0", niveau));
        snapshot(numerote("00-niveau-", niveau));
        tap("btBack");
        for (int rang = 1; rang <= 5; ++rang) {
            ASSERT_TRUE(atHome());
            open(10 * niveau + rang);
            EXPECT_EQ(screen(), premierEcran + rang - 1);
            snapshot(std::to_string(10 * niveau + rang) + "-0-menu");
            tap("ClipExit/bt");
        }
    }
    EXPECT_TRUE(atHome());
}

TEST_F(Menus, PlayTheirSoundsAndIgnoreTouchesWhileTheyMove) {
    touch("MenuP/bt03");
    wait(0.6s);
    EXPECT_FALSE(canTouch("Menu03/bt32"));
    settle();
    touch("Menu03/bt32");
    EXPECT_FALSE(canTouch("Menu03/bt31"));
    EXPECT_FALSE(canTouch("Menu03/btBack"));
    settle();
    EXPECT_THAT(onStage(), ElementsAre("FondMenu", "Titre32", "ClipExit", "Menu32"));
    // One Intro, then the same two sounds for each of the two touches; `canTouch` only looks and
    // plays nothing.
    EXPECT_THAT(sounds, ElementsAre("Intro", "Sound02", "Sound01", "Sound02", "Sound01"));
}

TEST_F(Menus, BoxesShowTheChoiceAndStartAfreshAtEachVisit) {
    open(33);
    tap("boxQuestions/bt02");
    tap("boxNiveaux/bt03");
    EXPECT_EQ(piece("boxQuestions").frame(), 2);
    EXPECT_EQ(piece("boxNiveaux").frame(), 3);
    tap("ClipExit/bt");
    open(33);
    // `start` counts on this fresh state: it does not tap the boxes for 5 questions or level 1.
    EXPECT_EQ(piece("boxQuestions").frame(), 1);
    EXPECT_EQ(piece("boxNiveaux").frame(), 1);
}

TEST_F(Menus, EachOptionIsWrittenOnceAsTheMenuShrinksAway) {
    // Each piece fades on its own, so a face that lies under another shows through it.
    const auto written = [this](const std::string& words) {
        int count = 0;
        forEachPiece(piece("boxQuestions"), [&](const Piece& shown) {
            // Takes any opacity above 0, below what `sees` would accept, so a faint second copy
            // counts too.
            if (const auto* field = dynamic_cast<const TextField*>(&shown))
                count += field->text() == words && opacity(*field) > 0 ? 1 : 0;
        });
        return count;
    };
    for (const auto& [box, option] : {std::pair{"boxQuestions/bt01", "5"}, {"boxQuestions/bt02", "10"}}) {
        SCOPED_TRACE(option);
        open(15);
        tap(box);
        touch("btValider");
        int frames = 0;
        onFrame = [&] {
            if (find("Menu15")) {
                ++frames;
                EXPECT_EQ(written("5"), 1);
                EXPECT_EQ(written("10"), 1);
            }
        };
        settle();
        // The callback refers to `frames`, which ends with this round, and `quitAndConfirm` runs
        // more frames.
        onFrame = {};
        // Without this, a menu that vanished at once would pass with nothing checked.
        EXPECT_GT(frames, 10);
        quitAndConfirm();
    }
}

TEST_F(Menus, EveryBoxSetsTheLengthAndTheLevelOfItsSeries) {
    // Each exercise with its number of levels, 0 where none can be chosen.
    const std::pair<int, int> niveauxDe[] = {{11, 0}, {13, 0}, {14, 0}, {15, 0}, {21, 0},
                                             {23, 2}, {25, 0}, {31, 0}, {32, 3}, {33, 3}};
    for (const auto& [numExo, niveaux] : niveauxDe) {
        SCOPED_TRACE(numExo);
        open(numExo);
        EXPECT_EQ(canTouch("boxNiveaux/bt02"), niveaux >= 2);
        EXPECT_EQ(canTouch("boxNiveaux/bt03"), niveaux == 3);
        tap("ClipExit/bt");
        // Level 1 stands in where there is none, as `start` then taps no level box.
        start(numExo, 10, std::max(niveaux, 1));
        EXPECT_EQ(text(niveaux > 0 ? "Infos33/val2" : "Infos11/val2"), "/10");
        if (niveaux > 0) {
            EXPECT_EQ(piece("clipNiveau").frame(), niveaux);
        }
        quitAndConfirm();
        ASSERT_TRUE(atHome());
    }
}

TEST_F(Menus, OnlyWindowsHasAnExitButton) {
    EXPECT_EQ(find("ClipExit"), nullptr);
    systemName = "Windows 11";
    restart();
    open(11);
    EXPECT_THAT(onStage(), ElementsAre("FondMenu", "Titre11", "ClipExit", "Menu11"));
    // In an exercise's menu this button goes back; in a level's menu, below, it quits.
    tap("ClipExit/bt");
    EXPECT_FALSE(hasQuit);
    tap("MenuP/bt02");
    tap("ClipExit/bt");
    EXPECT_TRUE(hasQuit);
}

TEST_F(Menus, GoingRoundDoesNotPilePiecesUp) {
    const auto goRound = [this] {
        start(11);
        quitAndConfirm();
        return stage().livePieces();
    };
    // The first round sets the count, with whatever stays once used. One piece left behind per
    // round would put the third round two above it.
    const std::size_t first = goRound();
    goRound();
    EXPECT_EQ(goRound(), first);
}

} // namespace
} // namespace pof::test
