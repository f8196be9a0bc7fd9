/*
 * Plays exercise 11 through the whole application, from the menu to the end screen and back. The
 * fixture finds the row of the question on show in the data file, so a test can choose to answer
 * rightly or wrongly whatever the order of the questions. Tests that need their own questions
 * write the file before they start the exercise. The `Serie` tests cover the flow round the
 * questions: moving on, scores, quitting, the end screen and the fireworks.
 */
#include "banks/FichiersQuestions.h"
#include "tests/support/Played.h"
#include "tests/support/Tally.h"
#include "ui/Ecrans.h"

#include <set>

namespace pof::test {
namespace {

class Exercice11 : public Played {
protected:
    // Looks the row up by its text, so a question must be on show, and two rows with the same text
    // would both give the first one's answer.
    QuestionHasard shownQuestion() {
        for (const QuestionHasard& row : lireQuestions<QuestionHasard>(files()))
            if (row.question == text("Exo11/val"))
                return row;
        throw std::runtime_error("the question is not in the file");
    }
    // `right` tells whether the press should be correct. If the answer is no, `button(false)` is
    // therefore "Bt11Oui".
    std::string button(bool right) { return shownQuestion().reponse == right ? "Bt11Oui" : "Bt11Non"; }
    void play(std::initializer_list<bool> answers) {
        for (const bool right : answers) {
            // The button is worked out for each question in turn, since the next one may have
            // another answer; the second tap leaves the correction.
            tap(button(right));
            tapAnywhere();
        }
    }
};
using Exercice11Tour = Exercice11;
// The flow of every series, tested once, on this exercise.
using Serie = Exercice11;

TEST_F(Exercice11Tour, RightWrongAndTheEndScreen) {
    start(11);
    snapshot("11-1-question");
    tap(button(true));
    EXPECT_EQ(sounds.back(), "Juste");
    EXPECT_EQ(piece(button(true)).frame(), 2);
    snapshot("11-2-juste");
    tapAnywhere();

    tap(button(false));
    EXPECT_EQ(sounds.back(), "Faux");
    EXPECT_EQ(piece(button(false)).frame(), 3);
    EXPECT_FALSE(sees(button(true)));
    EXPECT_TRUE(reads(shownQuestion().explication));
    snapshot("11-3-faux");
    tapAnywhere();

    play({true});
    // Two right answers out of three, rounded from 66.7.
    EXPECT_EQ(text("scores/val"), "67%");
    EXPECT_DOUBLE_EQ(piece("barre").width(), 100.5);
    tap("ClipExit/bt");
    snapshot("11-4-quitter");
    tap("btContinuer");

    play({true, true});
    // Four right out of five, hence four stars and not the fifth.
    EXPECT_EQ(text("scoreT"), "80 %");
    EXPECT_TRUE(sees("fiveStars/s4"));
    EXPECT_FALSE(sees("fiveStars/s5"));
    EXPECT_TRUE(sees("confettis"));
    snapshot("11-5-feu-d-artifice");
    wait(8s);
    EXPECT_THAT(onStage(), ElementsAre("FondMenu", "Titre11", "FinExo"));
    snapshot("11-6-fin");
    tap("FinExo/btQuitter");
    EXPECT_TRUE(atHome());
}

TEST_F(Exercice11Tour, MissingFile) {
    std::filesystem::remove_all(folder() / "data");
    open(11);
    touch("btValider");
    wait(0.8s);
    EXPECT_TRUE(sees("AlertFile"));
    // The alert can already be seen at this point but does not take presses yet.
    EXPECT_FALSE(canTouch("AlertFile/btOK"));
    settle();
    snapshot("11-7-fichier-illisible");
    touch("btOK");
    wait(0.5s);
    // The press on OK does not change the screen at once: the change falls between 0.5 s and 0.6 s
    // after it.
    EXPECT_NE(screen(), ecranAccueil);
    wait(0.1s);
    EXPECT_EQ(screen(), ecranAccueil);
    settle();
    EXPECT_TRUE(atHome());
}

TEST_F(Exercice11Tour, FileTooShortForTheSeries) {
    std::string rows;
    // Seven rows cannot fill a series of ten, so the alert replaces the first question.
    for (int i = 0; i < 7; ++i)
        rows += "<e><q>Question</q><r>true</r><x>Explication</x></e>";
    writeFile(QuestionHasard::fichier, "<a>" + rows + "</a>");
    start(11, 10);
    snapshot("11-8-fichier-trop-court");
    tap("AlertFile/btOK");
    EXPECT_TRUE(atHome());
}

TEST_F(Exercice11, EveryRowFitsItsPanels) {
    start(11);
    // A wrong answer brings the correction up, so the panels for the question and the explanation
    // can both be tried with every text.
    tap(button(false));
    for (const QuestionHasard& row : lireQuestions<QuestionHasard>(files())) {
        piece("Exo11").field("val").setText(row.question);
        piece("Correc11").field("val").setText(row.explication);
        expectGoodLayout(row.question);
    }
}

TEST_F(Exercice11, TheFileSaysWhichAnswerIsRight) {
    // Each row names its own answer, so that the key is read here apart from the app's reader.
    std::string rows;
    for (const char* reponse : {"true", "false", "true", "false", "false"})
        rows +=
            "<e><q>Oui ou non ? " + std::string(reponse) + "</q><r>" + reponse + "</r><x>Parce que.</x></e>";
    writeFile(QuestionHasard::fichier, "<a>" + rows + "</a>");
    start(11);
    Tally tally(*this, 5);
    for (int question = 1; question <= 5; ++question) {
        const bool oui = text("Exo11/val").ends_with("true");
        // Right on the odd questions, wrong on the even ones.
        const std::string chosen = (oui == (question % 2 == 1)) ? "Bt11Oui" : "Bt11Non";
        tap(chosen);
        EXPECT_EQ(piece(chosen).frame(), question % 2 == 1 ? 2 : 3) << text("Exo11/val");
        tally.marked(piece(chosen).frame() == 2);
        tapAnywhere();
    }
    tally.ended();
}

TEST_F(Exercice11, ButtonGrowsUnderTheMouseAndAlwaysComesBack) {
    start(11);
    const double rest = piece("Bt11Oui").width();
    // The two short stays leave the button while it is still growing, the long one after it has
    // had time to finish. The width is always compared with the one taken before the first move,
    // so a small drift at each pass would show.
    for (const Seconds stay : {0.02s, 0.02s, 0.5s}) {
        stage().pointer.move(centre("Bt11Oui"));
        wait(stay);
        EXPECT_GT(piece("Bt11Oui").width(), rest);
        stage().pointer.move({1, 1});
        settle();
        EXPECT_NEAR(piece("Bt11Oui").width(), rest, 1e-6);
    }
}

TEST_F(Serie, TenDifferentQuestionsThenRedoOffersFiveAgain) {
    start(11, 10);
    std::set<std::string> asked;
    for (int question = 1; question <= 10; ++question) {
        EXPECT_EQ(text("Infos11/val1") + text("Infos11/val2"), deuxChiffres(question) + "/10");
        asked.insert(text("Exo11/val"));
        play({false});
    }
    // A set keeps one copy of each text, so ten entries mean that no question came back.
    EXPECT_EQ(asked.size(), 10U);
    EXPECT_EQ(sounds.back(), "End");
    EXPECT_EQ(text("scoreT"), "0 %");
    EXPECT_FALSE(sees("fiveStars/s1"));
    EXPECT_FALSE(sees("confettis"));

    tap("btRefaire");
    tap("Menu11/btValider");
    // The three texts are joined, so this also requires the score to be empty at the start of the
    // new series.
    EXPECT_EQ(text("Infos11/val1") + text("Infos11/val2") + text("scores/val"), "01/05");
    quitAndConfirm();
    EXPECT_TRUE(atHome());
}

TEST_F(Serie, FireworksFallOverTheMainMenuWhenTheEndScreenIsLeftAtOnce) {
    start(11);
    play({true, true, true, true});
    tap(button(true));
    tapAt({1, 1});
    wait(1.2s);
    tap("FinExo/btQuitter");
    // The confetti outlives the end screen and lies over the menu, whose buttons must still take
    // presses.
    EXPECT_THAT(onStage(), ElementsAre("FondMenu", "Titre", "MenuP", "MenuB", "confettis"));
    EXPECT_TRUE(canTouch("MenuP/bt02"));
    wait(8s);
    EXPECT_TRUE(atHome());
}

TEST_F(Serie, TapMovesOnOnceAndOnlyWhenTheCorrectionIsInPlace) {
    start(11);
    touch(button(true));
    EXPECT_FALSE(canTouch(button(false)));
    wait(1s);
    tapAnywhere();
    // The tap came too early and was ignored, so the first question is still there.
    EXPECT_EQ(text("Infos11/val1"), "01");

    // During the correction a press on the quit button only moves on, without opening the box. The
    // tap after it must not skip another question, so the number is 02 and not 03.
    tapAt(centre("ClipExit/bt"));
    tapAnywhere();
    EXPECT_EQ(find("ConfirmQuit"), nullptr);
    EXPECT_EQ(text("Infos11/val1"), "02");
}

TEST_F(Serie, ContinueLeavesTheQuestionAsItWasAndTheNextBoxIsNew) {
    start(11);
    sounds.clear();
    touch("ClipExit/bt");
    // The box starts small at the top edge, then reaches the middle of the 1024 by 768 stage.
    EXPECT_EQ(piece("ConfirmQuit").position(), (Point{512, 0}));
    EXPECT_NEAR(piece("ConfirmQuit").height(), 0.4 * 768, 1e-6);
    EXPECT_FALSE(canTouch("Bt11Oui"));
    settle();
    EXPECT_EQ(piece("ConfirmQuit").position(), (Point{512, 384}));
    EXPECT_THAT(sounds, ElementsAre("Sound02", "Warning"));
    tap("btContinuer");
    EXPECT_THAT(onStage(), Not(Contains("ConfirmQuit")));
    EXPECT_THAT(onStage(), Not(Contains("fondTrans")));

    touch("ClipExit/bt");
    settle();
    const std::vector<std::string> names = onStage();
    // One box and one backdrop: the first opening must leave nothing behind to be counted here.
    EXPECT_EQ(std::ranges::count(names, "ConfirmQuit") + std::ranges::count(names, "fondTrans"), 2);
    tap("btContinuer");
    play({true});
    // One right answer out of one, so opening the box twice was not counted as an answer.
    EXPECT_EQ(text("scores/val"), "100%");
}

TEST_F(Serie, EndScreenCountsUpThenFireworksBurst) {
    start(11);
    play({true, true, true, false});
    tap(button(true));
    tapAt({1, 1});
    wait(0.3s + 0.5s + 0.6s); // The correction's exit, the quit button's, then half of the count-up.
    // Halfway, the count has reached half of 80, which is worth two stars.
    EXPECT_EQ(text("scoreT"), "40 %");
    EXPECT_FALSE(sees("fiveStars/s3"));
    wait(0.65s);
    EXPECT_EQ(text("scoreT"), "80 %");
    // 2.05 s after the tap the count has just ended, and the fireworks begin only after a further
    // pause.
    EXPECT_EQ(find("confettis"), nullptr);
    wait(0.2s);
    EXPECT_EQ(piece("confettis").children().size(), 100U);
    wait(1.4s);
    // More pieces than in the first burst, so at least one more has followed.
    EXPECT_GT(piece("confettis").children().size(), 100U);
    EXPECT_TRUE(sees("fiveStars/s4"));
    EXPECT_FALSE(sees("fiveStars/s5"));
}

TEST_F(Serie, AVeryLongQuestionShrinksInsideItsCard) {
    std::string question;
    for (int i = 0; i < 12; ++i)
        question += "Une phrase bien longue, que l'on a écrite pour voir ce qui se passe. ";
    std::string rows;
    for (int i = 0; i < 5; ++i)
        rows += "<e><q>" + question + std::to_string(i) + "</q><r>true</r><x>" + question + "</x></e>";
    writeFile(QuestionHasard::fichier, "<a>" + rows + "</a>");
    start(11);
    tap("Bt11Non");
    for (const char* card : {"Exo11", "Correc11"}) {
        const TextField& val = piece(card).field("val");
        EXPECT_FALSE(val.overflows()) << card;
        // The text box is in the field's own coordinates and must be mapped to the stage before it
        // is compared with the card.
        EXPECT_TRUE(piece(card).stageBox().contains(val.toStage().map(val.textBox()))) << card;
    }
}

TEST_F(Serie, QuitConfirmedWhileEverythingIsStillComingIn) {
    open(11);
    touch("btValider");
    wait(0.55s);
    touch("ClipExit/bt");
    wait(0.15s);
    EXPECT_FALSE(canTouch("ClipExit/bt"));
    tap("ConfirmQuit/btQuitter");
    // The box is confirmed before its warning is due, and leaving must cancel that sound.
    EXPECT_THAT(sounds, Not(Contains("Warning")));
    EXPECT_TRUE(atHome());
}

} // namespace
} // namespace pof::test
