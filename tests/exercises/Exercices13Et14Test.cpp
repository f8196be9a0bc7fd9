/*
 * Plays exercises 13 and 14, which ask the same kind of question, the degree from 1 to 5 that
 * suits an event, with buttons in 13 and along a line in 14. The right degree is found by looking
 * up the two texts on screen in the question file, which lets a test answer rightly or wrongly at
 * will. begin() has to come first, because it sets the piece name from which the other helpers
 * build their paths. The tests follow the marks on a choice, the end of a series, the draw of a
 * new one and the error box for a missing file.
 */
#include "banks/FichiersQuestions.h"
#include "tests/support/Played.h"
#include "tests/support/Tally.h"

#include <ranges>
#include <set>

namespace pof::test {
namespace {

class Exercices13Et14 : public Played {
protected:
    /// The right degree (1 to 5) of the question on screen.
    int right() {
        // The file is read again at each call, and a row counts only when both texts match. The
        // question must therefore still be on screen; if no row matches, the call throws instead
        // of returning a misleading degree.
        for (const QuestionDegre& row : lireQuestions<QuestionDegre>(files()))
            if (row.situation == text(exo + "/val") && row.evenement == text(exo + "/val2"))
                return numero(row.reponse);
        throw std::runtime_error("the question is not in the file");
    }
    // Two places further round the five degrees, so never the right one: 1 gives 3, 4 gives 1 and
    // 5 gives 2.
    int wrong() { return (right() + 1) % 5 + 1; }
    /// A degree next to the right one, above or below it by turns.
    int nextTo(int question) {
        const int degree = right();
        // The ends have a single neighbour, so 1 goes to 2 and 5 to 4. Between them an odd
        // question goes up and an even one down: 3 gives 4 for question 1 and 2 for question 2.
        return degree == 1 || (degree != 5 && question % 2 == 1) ? degree + 1 : degree - 1;
    }
    /// What the correction panel says: "Bravo", or the right degree.
    bool shownRight() const { return piece(exo + "/reponse").frame() == 1; }
    /// The question on screen, situation and event.
    std::string shown() const { return text(exo + "/val") + " " + text(exo + "/val2"); }
    std::string control(int degree) const {
        // Exercise 13 numbers its buttons from 0 and exercise 14 from 1, so degree 3 is bt2 in one
        // and bt3 in the other.
        return numerote(exo + "/bt", exo == "Exo13" ? degree - 1 : degree);
    }
    void begin(int numExo, int nbQuestions = 5) {
        exo = numerote("Exo", numExo);
        start(numExo, nbQuestions);
    }
    void answer(int degree) {
        tap(control(degree));
        tap("btValider");
    }

    std::string exo;
};
using Exercices13Et14Tour = Exercices13Et14;

TEST_F(Exercices13Et14Tour, ButtonsMarkTheChoiceAndTheRightDegree) {
    begin(13);
    snapshot("13-1-question");
    touch(control(wrong()));
    EXPECT_FALSE(canTouch("btValider"));
    tap(control(right()));
    // The second choice replaces the first, whose button must be back on frame 1. After validation
    // frame 3 marks the right degree and frame 4 a wrong choice.
    EXPECT_EQ(piece(control(wrong())).frame(), 1);
    snapshot("13-2-choix");
    tap("btValider");
    EXPECT_EQ(piece(control(right())).frame(), 3);
    EXPECT_FALSE(reads("Cet événement"));
    snapshot("13-3-juste");
    tapAnywhere();

    answer(wrong());
    EXPECT_EQ(piece(control(wrong())).frame(), 4);
    EXPECT_EQ(piece(control(right())).frame(), 3);
    EXPECT_FALSE(canTouch(control(right())));
    snapshot("13-4-faux");
    tapAnywhere();

    touch("ClipExit/bt");
    settle();
    snapshot("13-5-quitter");
}

TEST_F(Exercices13Et14Tour, LineMarksTheChoiceAndTheRightDegree) {
    const auto zone = [this](int degree) -> Piece& { return piece(numerote("ligne/z", degree)); };
    begin(14);
    snapshot("14-1-question");
    EXPECT_FALSE(canTouch("btValider"));
    touch(control(wrong()));
    // The other degrees stay closed until the first choice has settled, hence the settle() before
    // the next tap.
    EXPECT_FALSE(canTouch(control(right())));
    settle();
    tap(control(right()));
    EXPECT_EQ(piece("letA").x(), zone(right()).x());
    snapshot("14-2-choix");
    tap("btValider");
    EXPECT_EQ(zone(right()).tint().color, vert);
    // letAC points out the right degree after a wrong answer, as the second question shows, so a
    // right answer must leave it hidden.
    EXPECT_FALSE(sees("letAC"));
    snapshot("14-3-juste");
    tapAnywhere();

    answer(wrong());
    EXPECT_EQ(zone(wrong()).tint().color, rouge);
    EXPECT_EQ(piece("letAC").x(), zone(right()).x());
    snapshot("14-4-faux");
    tapAnywhere();
    // The marker keeps the half-transparent ground of the wrong answer for the rest of the series.
    EXPECT_EQ(piece("letA/fond").alpha(), 0.5);
    EXPECT_EQ(piece("letA/fond").tint().color, violet);
}

TEST_F(Exercices13Et14Tour, MissingFile) {
    // The data must be gone before begin(), since the error box comes up as soon as the exercise
    // starts.
    std::filesystem::remove_all(folder() / "data");
    begin(14);
    snapshot("14-5-fichier-illisible");
    tap("AlertFile/btOK");
    EXPECT_TRUE(atHome());
}

TEST_F(Exercices13Et14, WholeSeriesEndEachWay) {
    // In the order of the degrees, so that right() - 1 is the index of the words the correction
    // must contain.
    constexpr std::array words{"impossible :", "peu probable :", "exactement une chance",
                               "événement probable :", "certain :"};
    struct Case {
        int numExo, nbQuestions, wrongs;
        const char* score;
        int stars;
        bool redo;
    };
    for (const auto& [numExo, nbQuestions, wrongs, score, stars, redo] : {Case{13, 5, 5, "0 %", 0, true},
                                                                          {13, 10, 2, "80 %", 4, false},
                                                                          {14, 5, 1, "80 %", 4, false},
                                                                          {14, 10, 3, "70 %", 3, true}}) {
        SCOPED_TRACE(numExo * 100 + nbQuestions);
        begin(numExo, nbQuestions);
        Tally tally(*this, nbQuestions);
        for (int question = 1; question <= nbQuestions; ++question) {
            // A degree one place off is as wrong as any other.
            answer(question <= wrongs ? nextTo(question) : right());
            // The explanation comes with a wrong answer only. The wrong answers open the series:
            // with 2 of them in 10 questions, questions 1 and 2 show it and the score is 80 %.
            EXPECT_EQ(reads(words.at(right() - 1)), question <= wrongs);
            EXPECT_EQ(shownRight(), question > wrongs);
            // The panel has to be read before the tap that moves on to the next question.
            tally.marked(shownRight());
            tapAnywhere();
        }
        tally.ended();
        EXPECT_EQ(text("scoreT"), score);
        for (int star = 1; star <= 5; ++star)
            EXPECT_EQ(sees(numerote("fiveStars/s", star)), star <= stars);
        EXPECT_EQ(sees("confettis"), stars >= 4);
        // One way out starts a new series and quits it after a choice. The other leaves from the
        // end panel, and its two cases are those with confetti, which must be gone at the main
        // menu.
        if (redo) {
            tap("btRefaire");
            tap("btValider");
            tap(control(1));
            quitAndConfirm();
        } else {
            tap("FinExo/btQuitter");
            wait(8s);
        }
        ASSERT_TRUE(atHome());
        EXPECT_FALSE(sees("confettis"));
    }
}

TEST_F(Exercices13Et14, EachSeriesDrawsItsQuestionsAfreshFromTheWholeFile) {
    std::vector<std::string> opening;
    for (const QuestionDegre& row : lireQuestions<QuestionDegre>(files()) | std::views::take(5))
        opening.push_back(row.situation + " " + row.evenement);
    for (const int numExo : {13, 14}) {
        SCOPED_TRACE(numExo);
        begin(numExo);
        std::vector<std::vector<std::string>> series(2);
        for (std::vector<std::string>& asked : series) {
            for (int question = 1; question <= 5; ++question) {
                asked.push_back(shown());
                answer(right());
                tapAnywhere();
            }
            // A set drops duplicates, so five entries mean that no question came twice. The
            // vectors compared below also count the order of the questions.
            EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), 5U);
            EXPECT_NE(asked, opening);
            // Done after the second series too, so that the exercise is under way when
            // quitAndConfirm() is called.
            tap("btRefaire");
            tap("btValider");
        }
        EXPECT_NE(series.front(), series.back());
        quitAndConfirm();
        ASSERT_TRUE(atHome());
    }
}

TEST_F(Exercices13Et14, MissingFileGivesTheErrorBoxThenACleanMainMenu) {
    std::filesystem::remove_all(folder() / "data");
    begin(13);
    // The buttons behind the box look as they do in a question.
    for (int degree = 1; degree <= 5; ++degree) {
        EXPECT_NEAR(piece(control(degree)).width(), 180, 0.01);
        EXPECT_EQ(text(control(degree) + "/val"), nomDeZone(toutesLesZones.at(degree - 1)));
        // Degree 1 has no button before it. Without the first condition, control(0) would ask for
        // a button numbered -1.
        EXPECT_FALSE(degree > 1 && piece(control(degree)).overlaps(piece(control(degree - 1))));
    }
    expectNoTextOverText("the file error box");
    tap("AlertFile/btOK");
    ASSERT_TRUE(atHome());
}

TEST_F(Exercices13Et14, EveryRowFitsItsLines) {
    begin(13);
    for (const QuestionDegre& row : lireQuestions<QuestionDegre>(files())) {
        // Writing straight into the fields of the current question covers every row, where a
        // played series would show just a few.
        piece(exo).field("val").setText(row.situation);
        piece(exo).field("val2").setText(row.evenement);
        expectGoodLayout(row.situation);
    }
}

} // namespace
} // namespace pof::test
