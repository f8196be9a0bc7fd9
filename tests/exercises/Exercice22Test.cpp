/*
 * Plays the ten fixed questions of exercise 22 from its menu to its end screen and follows the
 * result it saves. `choice` finds a right or wrong answer by its words, `answer` validates it and
 * checks the sound, and `play` runs a whole quiz with a chosen number of right answers. `halo` and
 * `marker` read the colours of the correction. Each quiz goes through the menu, where the saved
 * percentage is shown, and the last tests interrupt a quiz, save beside foreign data and make
 * saving fail.
 */
#include "tests/support/Played.h"
#include "tests/support/Tally.h"

namespace pof::test {
namespace {

/// The right answers in words, so that a choice that moves without its key is caught.
const std::array<std::string, 10> rightAnswers{
    "Lancer le dé et lire le nombre obtenu",
    "certain",
    "5 et 6",
    "La lettre A",
    "3 chances sur 8",
    "Tirer un cœur",
    "Pile et face ont les mêmes chances.",
    "L'urne 1",
    "28 chances sur 32",
    "1 chance sur 2",
};

class Exercice22 : public Played {
protected:
    void begin() {
        open(22);
        tap("Menu22/btValider");
    }
    // The frame of `Exo22` is the question number, so frame 1 reads entry 0 of `rightAnswers`.
    // Returns the first choice that is right, or the first that is wrong, and throws if there is
    // none.
    int choice(bool right) {
        for (int k = 1; k <= 3; ++k)
            if ((text(numerote("Exo22/choix", k)) == rightAnswers.at(piece("Exo22").frame() - 1)) == right)
                return k;
        throw std::runtime_error("the right answer is not offered");
    }
    void answer(bool right) {
        tap(numerote("Exo22/bt", choice(right)));
        tap("Exo22/btValider");
        EXPECT_EQ(sounds.back(), right ? "Juste" : "Faux");
    }
    // The right answers come first: `play(2)` gets questions 1 and 2 right, misses the other eight
    // and scores 20%.
    void play(int rightOnes) {
        for (int n = 1; n <= 10; ++n) {
            answer(n <= rightOnes);
            tapAnywhere();
        }
    }
    std::uint32_t halo(int k) { return piece(numerote("Exo22/box", k) + "/fond").shadow().color.rgb; }
    std::uint32_t marker(int n) { return piece(numerote("Exo22/b", n)).tint().color.rgb; }
};
using Exercice22Tour = Exercice22;

TEST_F(Exercice22Tour, TheTenQuestionsAndTheSavedResult) {
    open(22);
    EXPECT_EQ(text("Menu22/val"), "-");
    tap("Menu22/btValider");
    Tally tally(*this, 10);
    for (int n = 1; n <= 10; ++n) {
        // Questions 3, 6 and 9 are missed, which leaves 7 right out of 10.
        const bool right = n % 3 != 0;
        snapshot("22-" + deuxChiffres(n) + "-question");
        EXPECT_TRUE(reads("Touche une réponse, puis valide."));
        EXPECT_EQ(marker(n), violet.rgb);
        answer(right);
        EXPECT_EQ(halo(choice(true)), vert.rgb);
        // `answer` also picks the first wrong choice, so this is the box that was tapped when the
        // answer is wrong; after a right answer it must not be red.
        EXPECT_EQ(halo(choice(false)) == rouge.rgb, !right);
        EXPECT_EQ(marker(n), (right ? vert : rouge).rgb);
        tally.marked(marker(n) == vert.rgb);
        // The way out disappears as soon as the tenth answer is marked.
        EXPECT_EQ(sees("ClipExit"), n < 10);
        snapshot("22-" + deuxChiffres(n) + "-reponse");
        tapAnywhere();
    }
    tally.ended();
    EXPECT_EQ(text("scoreT"), "70 %");
    EXPECT_THAT(onStage(), ElementsAre("FondMenu", "Titre22", "FinExo"));
    // The result is read again after a restart, which proves that it was stored. The menu writes
    // it without the space of the end screen.
    restart();
    open(22);
    EXPECT_EQ(text("Menu22/val"), "70%");
    snapshot("22-11-menu");
}

// The second choice is the right answer to question 1, so "Juste" shows that it replaced the
// first. The controls go dead right after validation, before the stage settles.
TEST_F(Exercice22Tour, OnlyTheLastChoiceIsJudgedAndOnlyOnce) {
    begin();
    EXPECT_FALSE(canTouch("Exo22/btValider"));
    touch("Exo22/bt1");
    wait(0.2s);
    EXPECT_FALSE(canTouch("Exo22/btValider"));
    tap("Exo22/bt2");
    EXPECT_NE(halo(1), bleu.rgb);
    EXPECT_EQ(halo(2), bleu.rgb);
    snapshot("22-12-choix");

    touch("Exo22/btValider");
    for (const char* control : {"Exo22/btValider", "Exo22/bt1", "ClipExit/bt"})
        EXPECT_FALSE(canTouch(control)) << control;
    settle();
    EXPECT_EQ(sounds.back(), "Juste");
}

// Only a finished quiz changes the saved result: the second one is left after a right answer, and
// the menu still says 20%.
TEST_F(Exercice22, RedoStartsAfreshAndAQuizLeftEarlyKeepsTheResult) {
    begin();
    play(2);
    tap("FinExo/btRefaire");
    EXPECT_EQ(text("Menu22/val"), "20%");
    tap("Menu22/btValider");
    EXPECT_EQ(piece("Exo22").frame(), 1);
    // The second marker was coloured in the first quiz, so a zero tint shows that the markers were
    // reset.
    EXPECT_EQ(piece("Exo22/b2").tint().amount, 0);
    answer(true);
    tapAnywhere();
    quitAndConfirm();
    EXPECT_TRUE(atHome());
    open(22);
    EXPECT_EQ(text("Menu22/val"), "20%");
}

TEST_F(Exercice22, NothingActsAfterAConfirmedQuit) {
    begin();
    touch("Exo22/bt1");
    touch("ClipExit/bt");
    wait(0.4s);
    touch("ConfirmQuit/btQuitter");
    sounds.clear();
    // The quit has been confirmed, but the screen takes some frames to go; taps during that time
    // must neither choose nor validate.
    for (; find("Exo22"); wait(frameLength))
        for (const char* control : {"Exo22/btValider", "Exo22/bt2"})
            tapAt(centre(control));
    settle();
    EXPECT_THAT(sounds, testing::Each("Intro"));
    EXPECT_TRUE(atHome());
}

// Only the score may change in the store: after ten right answers the file must equal the same
// text with "100%", long foreign value included.
TEST_F(Exercice22, ALongStoreShowsItsResultAndKeepsWhatElseItHolds) {
    for (const std::string& value : longJsonValues()) {
        const auto store = [&](const char* score) {
            return R"({"avant":)" + value + R"(,"exist":true,"score":")" + score + "\"}\n";
        };
        writeFile("/stores/zelboQuizSO.json", store("70%"));
        restart();
        open(22);
        EXPECT_EQ(text("Menu22/val"), "70%");
        tap("Menu22/btValider");
        play(10);
        EXPECT_EQ(parting(readFile("/stores/zelboQuizSO.json"), store("100%")), "");
    }
}

TEST_F(Exercice22, AResultThatCannotBeSavedStillGivesItsEndScreen) {
    begin();
    // The folder has to go first so that a plain file can take its name, after which no store can
    // be written beneath it.
    std::filesystem::remove_all(folder() / "stores");
    writeFile("/stores", "a file where the folder should be");
    play(10);
    EXPECT_EQ(text("scoreT"), "100 %");
    tap("FinExo/btQuitter");
    EXPECT_EQ(screen(), 2);
}

} // namespace
} // namespace pof::test
