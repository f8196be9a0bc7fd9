/*
 * Plays exercise 21, where several boxes may have to be ticked, by finding the question on screen
 * in the bank of the current device. `shown` identifies it, `boxes` splits the offered outcomes
 * into expected and others, and `tick` touches them, which lets the tests build exact, incomplete
 * or excessive answers. Boxes are toggles, and several tests rely on it to take a tick back. The
 * remaining tests cover the random draw, the fit of the texts and the controls during motion or on
 * leaving.
 */
#include "banks/issues/Banques21.h"
#include "tests/support/Played.h"
#include "tests/support/Tally.h"

#include <map>
#include <ranges>
#include <set>

namespace pof::test {
namespace {

struct Device {
    std::string name;
    std::string handle; ///< What a pupil touches to play with it.
    // Builds the bank by value at each call, so what is kept from it has to be copied.
    std::vector<QuestionIssues> (*bank)();
};

/// By the frame that shows them.
const std::map<int, Device> devices{{2, {"de", "Cube", arrayDe21}},
                                    {3, {"roue", "roue", arrayRoue21}},
                                    {4, {"lettres", "lettres", arrayLettres21}},
                                    {5, {"jetons", "urne", arrayJetons21}},
                                    {6, {"cartes", "carte6", arrayCartes21}}};

class Exercice21 : public Played {
protected:
    const Device& device() const { return devices.at(piece("Exo21").frame()); }
    // Ranks count from 0 and box names from 1: rank 0 is "Exo21/c1".
    static std::string box(std::size_t rank) { return numerote("Exo21/c", static_cast<int>(rank) + 1); }
    Color colour(const std::string& box) const { return piece(box + "/fond").tint().color; }

    // The event alone may not single out a question, so the outcomes offered must match too, in
    // the same order. Boxes are read until the first hidden one, six at most.
    QuestionIssues shown() const {
        std::vector<std::string> offered;
        for (std::size_t rank = 0; rank < 6 && sees(box(rank)); ++rank)
            offered.push_back(text(box(rank) + "/val"));
        // The projection turns an outcome into its sentence before comparing: "6" is matched with
        // "Obtenir 6.".
        for (const QuestionIssues& q : device().bank())
            if (q.evt == text("evt") && std::ranges::equal(q.issues, offered, {}, [](const auto& issue) {
                    return "Obtenir " + issue + ".";
                }))
                return q;
        throw std::runtime_error("the question is not in its bank");
    }
    /// The boxes of the outcomes that realise the event, or of the others.
    std::vector<std::string> boxes(bool expected) const {
        // With outcomes 1 to 6 and 2, 4, 6 in `rep`, true gives c2, c4 and c6, and false gives c1,
        // c3 and c5.
        const QuestionIssues q = shown();
        std::vector<std::string> names;
        for (std::size_t rank = 0; rank < q.issues.size(); ++rank)
            if ((std::ranges::count(q.rep, q.issues[rank]) > 0) == expected)
                names.push_back(box(rank));
        return names;
    }
    // Taps in the given order, so "btValider" can close the list. A box that is already ticked
    // gets unticked.
    void tick(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            tap(name);
    }
    // Looks at the current question first, then passes over the others by ticking the first box;
    // whether that is right does not matter, but the series must be long enough to reach a match.
    void skipUntil(const std::function<bool()>& found) {
        for (; !found(); tapAnywhere())
            tick({box(0), "btValider"});
    }
};
using Exercice21Tour = Exercice21;

// As two questions come up on each of five devices, one answered right and one wrong, the score
// ends at "50 %".
TEST_F(Exercice21Tour, TicksOutcomesRightAndWrongOnEveryDevice) {
    start(21, 10);
    Tally tally(*this, 10);
    std::map<std::string, std::set<std::pair<std::string, std::vector<std::string>>>> asked;
    for (int question = 1; question <= 10; ++question) {
        const bool right = asked[device().name].empty();
        const std::string name = "21-" + device().name + (right ? "-1" : "-2");
        // The event is stored with its values, so the same event on a different device content
        // counts as another question.
        asked[device().name].emplace(shown().evt, shown().values);
        EXPECT_FALSE(sees("btValider"));

        // The wrong answer leaves out one expected outcome, and adds another one if there is any.
        std::vector<std::string> ticked = boxes(true);
        const std::vector<std::string> others = boxes(false);
        if (!right)
            ticked.erase(ticked.begin());
        tick(ticked);
        if (!right && !others.empty())
            tap(others.front());
        snapshot(name + "-question");

        tap("btValider");
        EXPECT_EQ(piece("Rep21").frame(), right ? 1 : 2);
        tally.marked(piece("Rep21").frame() == 1);
        for (const std::string& expected : boxes(true)) {
            // An expected outcome turns green if it was ticked and violet if it was missed, and
            // shows its tick mark either way.
            EXPECT_EQ(colour(expected), std::ranges::count(ticked, expected) > 0 ? vert : violet);
            EXPECT_TRUE(sees(expected + "/coche"));
        }
        // Only the extra box ticked on purpose turns red; the other wrong outcomes stay grey.
        for (const std::string& other : others)
            EXPECT_EQ(colour(other), !right && other == others.front() ? rouge : 0xE6E6E6);
        snapshot(name + (right ? "-juste" : "-faux"));
        tapAnywhere();
    }
    for (const auto& [frame, device] : devices)
        EXPECT_EQ(asked[device.name].size(), 2U) << device.name;
    tally.ended();
    EXPECT_EQ(text("scoreT"), "50 %");
}

// Compares ordered lists for each device. The first two questions of each bank are what an undrawn
// series would ask, so the series must differ from them, and the second series from the first.
TEST_F(Exercice21, EachSeriesDrawsItsQuestionsAfreshFromTheWholeBank) {
    const auto questionOf = [](const QuestionIssues& q) {
        return q.evt + " " + testing::PrintToString(q.values);
    };
    std::map<std::string, std::vector<std::string>> opening;
    for (const auto& [frame, device] : devices)
        for (const QuestionIssues& q : device.bank() | std::views::take(2))
            opening[device.name].push_back(questionOf(q));
    start(21, 10);
    std::vector<std::map<std::string, std::vector<std::string>>> series(2);
    for (auto& asked : series) {
        for (int question = 1; question <= 10; ++question) {
            asked[device().name].push_back(questionOf(shown()));
            tick({box(0), "btValider"});
            tapAnywhere();
        }
        EXPECT_NE(asked, opening);
        for (const char* button : {"btRefaire", "boxQuestions/bt02", "btValider"})
            tap(button);
    }
    EXPECT_NE(series.front(), series.back());
}

// First adds one wrong outcome to a complete answer, then removes one expected outcome from
// another.
TEST_F(Exercice21, OneBoxTooManyOrTooFewIsWrong) {
    start(21, 10);
    skipUntil([this] { return !boxes(false).empty(); });
    tick(boxes(true));
    tick({boxes(false).back(), "btValider"});
    EXPECT_EQ(sounds.back(), "Faux");
    tapAnywhere();

    // At least two expected outcomes are needed: with a single one, taking it back would leave
    // nothing ticked and validation out of reach.
    skipUntil([this] { return boxes(true).size() > 1; });
    tick(boxes(true));
    // The second tap on the last expected box unticks it.
    tick({boxes(true).back(), "btValider"});
    EXPECT_EQ(sounds.back(), "Faux");
}

// The button responds as soon as a box is ticked and stops as soon as it is unticked; its
// disappearance is checked only once the stage has settled.
TEST_F(Exercice21, ValidateFollowsTheTicksAtOnce) {
    start(21);
    EXPECT_FALSE(canTouch("btValider"));
    touch(box(1));
    EXPECT_TRUE(canTouch("btValider"));
    wait(0.1s);
    touch(box(1));
    EXPECT_FALSE(canTouch("btValider"));
    settle();
    EXPECT_FALSE(sees("btValider"));
}

// Writes the texts of the banks straight into the open question, trying each outcome in the first
// box, so that no series has to be played to meet them.
TEST_F(Exercice21, EveryTextFits) {
    start(21);
    for (const auto& [frame, device] : devices)
        for (const QuestionIssues& q : device.bank()) {
            piece("Exo21").field("evt").setText(q.evt);
            for (const std::string& issue : q.issues) {
                piece(box(0)).field("val").setText("Obtenir " + issue + ".");
                expectGoodLayout(q.evt);
            }
        }
}

// Validates 0.1 s after the device is set going, then looks eight times at 0.25 s intervals: a
// motion that ends late must not bring the controls back to life.
TEST_F(Exercice21, ValidatingWhileADeviceMovesLeavesItDead) {
    start(21);
    for (int question = 1; question <= 5; ++question) {
        SCOPED_TRACE(device().name);
        tap(box(0));
        touch(device().handle);
        wait(0.1s);
        touch("btValider");
        for (int look = 0; look < 8; ++look, wait(0.25s))
            EXPECT_FALSE(canTouch(device().handle) || canTouch(box(0)) || canTouch("btValider"));
        tapAnywhere();
    }
    // The default series has five questions, so the fifth tap reaches the end screen.
    EXPECT_TRUE(sees("FinExo"));
}

TEST_F(Exercice21, NothingActsAfterAConfirmedQuit) {
    for (const auto& [frame, wanted] : devices) {
        SCOPED_TRACE(wanted.name);
        start(21);
        // `frame = frame` gives the lambda its own copy of the structured binding.
        skipUntil([this, frame = frame] { return piece("Exo21").frame() == frame; });
        tap(box(0));
        touch(wanted.handle);
        touch("ClipExit/bt");
        wait(0.4s);
        touch("ConfirmQuit/btQuitter");
        sounds.clear();
        // Tests `Exo21` before each round, as the positions of the controls can only be asked for
        // while the screen exists.
        for (; find("Exo21"); wait(frameLength))
            for (const std::string& control : {wanted.handle, box(0), std::string("btValider")})
                tapAt(centre(control));
        settle();
        EXPECT_THAT(sounds, testing::Each("Intro"));
        EXPECT_TRUE(atHome());
    }
}

} // namespace
} // namespace pof::test
