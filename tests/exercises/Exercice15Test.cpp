/*
 * Plays exercise 15 by looking up, in the banks, the question that the screen shows. The fixture
 * gathers five banks into one map keyed by `exp`, `shown` finds the entry from the text on stage,
 * and `button` compares the choices with its solution, so `answer` can be right or wrong on
 * purpose whatever question was drawn. The tests then check the marking, the contents of the
 * devices, the moments when controls respond, and what happens to sounds and touches on leaving.
 */
#include "banks/issues/Banques15.h"
#include "tests/support/Played.h"
#include "tests/support/Tally.h"

#include <map>
#include <set>

namespace pof::test {
namespace {

/// By the frame that shows them.
const std::map<int, std::string> kinds{{3, "roue"}, {4, "lettres"}, {5, "jetons"}, {6, "cartes"}, {7, "jeu"}};

class Exercice15 : public Played {
protected:
    // Entries with the same `exp` would replace one another, so the size of the map is the number
    // of distinct questions a test can wait for.
    Exercice15() {
        for (const auto& bank :
             {arrayRoue15(), arrayLettre15(), arrayJeton15(), arrayPCartes15(), arrayCartes15()})
            for (const QuestionDenombrement& question : bank)
                questions[question.exp] = question;
    }
    // Throws if the text on stage belongs to no bank, so an unknown question stops the test at
    // once.
    const QuestionDenombrement& shown() { return questions.at(text("Exo15/evt")); }
    std::string kind() const { return kinds.at(piece("Exo15").frame()); }
    // Returns the first choice whose correctness is the one asked for. With a solution of 3 and
    // choices 2, 3, 5, `button(true)` is "nb1" and `button(false)` is "nb0".
    std::string button(bool right) {
        int position = 0;
        while ((text(numerote("nb", position) + "/val") == std::to_string(shown().sol)) != right)
            ++position;
        return numerote("nb", position);
    }
    void answer(bool right) {
        tap(button(right));
        tap("btValider");
    }
    // Answers correctly and moves on until the wanted device appears, so the series has to contain
    // that device.
    void startAt(const std::string& wanted) {
        for (start(15); kind() != wanted; tapAnywhere())
            answer(true);
    }
    Color colour(const std::string& button) const { return piece(button + "/fond").tint().color; }
    // Lists what the device shows in order: the text for a token, the name of the piece for a
    // letter or a card.
    std::vector<std::string> shownItems() const {
        std::vector<std::string> items;
        for (const auto& holder : piece("objets").children()) {
            const Piece& item = *holder->children().at(0);
            items.push_back(item.name() == "Jeton" ? item.field("val").text() : item.name());
        }
        return items;
    }

    std::map<std::string, QuestionDenombrement> questions;
};
using Exercice15Tour = Exercice15;

// Ten questions over five devices: the first on each is answered right and the second wrong, which
// gives 5 out of 10, hence "50 %".
TEST_F(Exercice15Tour, CountsOutcomesRightAndWrongOnEveryDevice) {
    start(15, 10);
    Tally tally(*this, 10);
    const Rect atRest = piece("Exo15").stageBox();
    std::map<std::string, std::set<std::string>> asked;
    for (int question = 1; question <= 10; ++question) {
        // Must be worked out before the question is recorded below, or no answer would be a right
        // one.
        const bool right = asked[kind()].empty();
        const std::string name = "15-" + kind() + (right ? "-1" : "-2");
        asked[kind()].insert(shown().exp);
        EXPECT_EQ(piece("Exo15").stageBox(), atRest);
        EXPECT_EQ(piece("Exo15").tint().amount, 0);
        // Makes the choice early so that the picture shows it. `answer` taps the same button
        // again, which keeps the choice instead of undoing it.
        if (!right)
            tap(button(right));
        snapshot(name + "-question");

        answer(right);
        EXPECT_EQ(piece("Rep15").frame(), right ? 1 : 2);
        tally.marked(piece("Rep15").frame() == 1);
        EXPECT_EQ(colour(button(true)), vert);
        EXPECT_EQ(colour(button(false)), right ? 0xBEBEBE : rouge);
        EXPECT_TRUE(reads(shown().commentaire));
        EXPECT_FALSE(piece("Rep15").overlaps(piece("nb0")));
        snapshot(name + (right ? "-juste" : "-faux"));
        tapAnywhere();
    }
    // Two entries in each set also prove that the two questions on a device were different.
    for (const auto& [frame, name] : kinds)
        EXPECT_EQ(asked[name].size(), 2U) << name;
    tally.ended();
    EXPECT_EQ(text("scoreT"), "50 %");
}

// Keeps playing series of ten until each question of the banks has come up; the limit of 1000
// stops a question that is not drawn from looping for ever.
TEST_F(Exercice15, EveryQuestionShowsItsOwnDeviceAndFits) {
    std::set<std::string> seen;
    start(15, 10);
    for (int played = 1; seen.size() < questions.size(); ++played) {
        ASSERT_LT(played, 1000);
        const QuestionDenombrement& q = shown();
        seen.insert(q.exp);
        std::vector<std::string> items;
        // Rebuilds the expected names in bank order: a letter "A" becomes "LetA", a token keeps
        // its label, and cards give their code.
        for (const std::string& label : q.values)
            items.push_back(kind() == "lettres" ? "Let" + label : label);
        for (const CodeCarte& card : q.cartes)
            items.push_back(card.code());
        if (kind() == "roue") {
            // Exactly one of the two must hold: the separators are seen, or the question sets
            // `rayonTrans`.
            EXPECT_NE(sees("separateur"), q.rayonTrans) << q.exp;
        } else if (kind() != "jeu") {
            EXPECT_EQ(shownItems(), items) << q.exp;
        }
        EXPECT_EQ(canTouch("nb4"), q.val.size() == 5) << q.exp;
        answer(true);
        expectGoodLayout(q.exp);
        tapAnywhere();
        // A series is over after ten questions, so a new one of the same length is started.
        if (played % 10 == 0)
            for (const char* button : {"btRefaire", "boxQuestions/bt02", "btValider"})
                tap(button);
    }
}

// Validation is still refused 0.2 s after the first choice and is tried again at 0.35 s. A second
// choice made just before does not put it off, and it is the one judged.
TEST_F(Exercice15, ValidateWaitsForAChoiceAndTheLastOneCounts) {
    start(15);
    EXPECT_FALSE(canTouch("btValider"));
    touch(button(false));
    wait(0.2s);
    EXPECT_FALSE(canTouch("btValider"));
    wait(0.15s);
    touch(button(true));
    touch("btValider");
    EXPECT_EQ(sounds.back(), "Juste");
    for (const char* control : {"btValider", "nb0", "ClipExit/bt"})
        EXPECT_FALSE(canTouch(control)) << control;
}

TEST_F(Exercice15, DeckShowsWhileHeldAndNotAfterValidation) {
    startAt("jeu");
    stage().pointer.press(centre("btCartes"));
    EXPECT_TRUE(sees("JeuDe32"));
    stage().pointer.release(centre("btCartes"));
    EXPECT_FALSE(sees("JeuDe32"));
    answer(true);
    EXPECT_FALSE(canTouch("btCartes"));
}

// Once the answer is marked, a touch moves on to the next question. The second tap lands 0.1 s
// later where the wheel stands, and must not start its sound.
TEST_F(Exercice15, ADoubleTapOnTheWheelLeavesNoSpinSoundingOverTheNextQuestion) {
    startAt("roue");
    answer(true);
    touch("roue");
    EXPECT_THAT(stoppedSounds, Contains("Loterie"));
    wait(0.1s);
    sounds.clear();
    tapAt(centre("roue"));
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(Exercice15, QuitDuringASpinSilencesTheWheel) {
    startAt("roue");
    tap(button(true));
    touch("roue");
    quitAndConfirm();
    EXPECT_THAT(stoppedSounds, Contains("Loterie"));
    EXPECT_TRUE(atHome());
}

TEST_F(Exercice15, NothingActsAfterAConfirmedQuit) {
    for (const auto& [frame, wanted] : kinds) {
        SCOPED_TRACE(wanted);
        startAt(wanted);
        touch(button(false));
        const std::string device = wanted == "roue" ? "roue" : wanted == "jeu" ? "btCartes" : "nb1";
        if (wanted == "roue")
            touch(device);
        touch("ClipExit/bt");
        wait(0.4s);
        touch("ConfirmQuit/btQuitter");
        sounds.clear();
        // Taps at the controls on each frame while the screen is leaving, aiming at their
        // positions as a hurried pupil would.
        for (; find("Exo15"); wait(frameLength))
            for (const std::string& control : {device, std::string("nb0"), std::string("btValider")})
                tapAt(centre(control));
        settle();
        // Also holds when no sound was played at all.
        EXPECT_THAT(sounds, testing::Each("Intro"));
        EXPECT_TRUE(atHome());
    }
}

} // namespace
} // namespace pof::test
