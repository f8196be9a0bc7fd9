#include "banks/FichiersQuestions.h"
#include "tests/support/Played.h"

namespace pof::test {
namespace {

class Exercices13Et14 : public Played {
protected:
    /// The right degree (1 to 5) of the question on screen.
    int right() {
        for (const QuestionDegre& row : lireQuestions<QuestionDegre>(files()))
            if (row.situation == text(exo + "/val") && row.evenement == text(exo + "/val2"))
                return numero(row.reponse);
        throw std::runtime_error("the question is not in the file");
    }
    int wrong() { return (right() + 1) % 5 + 1; }
    std::string control(int degree) const {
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
}

TEST_F(Exercices13Et14Tour, LineMarksTheChoiceAndTheRightDegree) {
    const auto zone = [this](int degree) -> Piece& { return piece(numerote("ligne/z", degree)); };
    begin(14);
    snapshot("14-1-question");
    EXPECT_FALSE(canTouch("btValider"));
    touch(control(wrong()));
    EXPECT_FALSE(canTouch(control(right())));
    settle();
    tap(control(right()));
    EXPECT_EQ(piece("letA").x(), zone(right()).x());
    snapshot("14-2-choix");
    tap("btValider");
    EXPECT_EQ(zone(right()).tint().color, vert);
    EXPECT_FALSE(sees("letAC"));
    snapshot("14-3-juste");
    tapAnywhere();

    answer(wrong());
    EXPECT_EQ(zone(wrong()).tint().color, rouge);
    EXPECT_EQ(piece("letAC").x(), zone(right()).x());
    snapshot("14-4-faux");
}

TEST_F(Exercices13Et14, WholeSeriesThenRedoThenConfirmedQuit) {
    constexpr std::array words{"impossible :", "peu probable :", "exactement une chance",
                               "événement probable :", "certain :"};
    for (const auto& [numExo, nbQuestions] : {std::pair{13, 5}, {13, 10}, {14, 5}, {14, 10}}) {
        begin(numExo, nbQuestions);
        for (int question = 1; question <= nbQuestions; ++question) {
            answer(question <= 3 ? wrong() : right());
            EXPECT_EQ(reads(words.at(right() - 1)), question <= 3);
            tapAnywhere();
        }
        EXPECT_EQ(text("scoreT"), nbQuestions == 5 ? "40 %" : "70 %");
        tap("btRefaire");
        tap("btValider");
        tap(control(1));
        quitAndConfirm();
        ASSERT_TRUE(atHome());
    }
}

TEST_F(Exercices13Et14, MissingFileGivesTheErrorBoxThenACleanMainMenu) {
    std::filesystem::remove_all(folder() / "data");
    for (const int numExo : {13, 14}) {
        begin(numExo);
        tap("AlertFile/btOK");
        ASSERT_TRUE(atHome());
    }
}

TEST_F(Exercices13Et14, EveryRowFitsItsLines) {
    begin(13);
    for (const QuestionDegre& row : lireQuestions<QuestionDegre>(files())) {
        piece(exo).field("val").setText(row.situation);
        piece(exo).field("val2").setText(row.evenement);
        expectGoodLayout(row.situation);
    }
}

} // namespace
} // namespace pof::test
