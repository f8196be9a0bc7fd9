/*
 * Plays exercise 25, where the pupil colours marbles so that an event gets the chance marked on a
 * line of five places. The helpers read the question from the screen: the visible zone gives the
 * place, and the event's text tells which colours it names. From these, colour works out how many
 * marbles must take a named colour and presses them one by one, right or wrong on request. The
 * tests then validate and compare the correction, the example it shows and the score with what was
 * played.
 */
#include "common/Billes.h"
#include "common/ZoneProba.h"
#include "tests/support/Played.h"
#include "tests/support/Tally.h"

namespace pof::test {
namespace {

class Exercice25 : public Played {
protected:
    static std::string marble(int rank) { return numerote("billes/b", rank); }

    // Returns the frames of the visible marbles in order of rank. Hidden ones are skipped, so the
    // size of the result is the number of marbles in the row.
    std::vector<int> frames(const std::string& row) {
        std::vector<int> shown;
        for (int rank = 1; rank <= 9; ++rank)
            if (const std::string path = numerote(row + "/b", rank); sees(path))
                shown.push_back(piece(path).frame());
        return shown;
    }
    // The search has no upper bound, so it must be called while a question shows one of its zones.
    int markedPlace() {
        int place = 1;
        while (!sees(numerote("ligne/z", place)))
            ++place;
        EXPECT_EQ(piece("letA").x(), piece(numerote("ligne/z", place)).x());
        return place;
    }
    bool eventNames(CouleurBille couleur) {
        return text("Exo25/val").find(adjectif(couleur)) != std::string::npos;
    }
    /// Where the colouring that the correction shows puts the event.
    int placeOfExample() {
        const std::vector<int> example = frames("exemple");
        int named = 0;
        // The colours start at frame 2, after the white marble, hence the shift by 2 to get an
        // index.
        for (const int frame : example)
            named += eventNames(couleursDesBilles.at(frame - 2)) ? 1 : 0;
        return numero(zoneDe(named, static_cast<int>(example.size())));
    }
    /// The presses that give a white marble a colour that the event names, or one that it does not.
    int pressesFor(bool named) {
        // White is frame 1 and each press goes one frame on, so a colour at frame 4 takes 3
        // presses. If no colour fits, the result is 0 and the marble stays white.
        for (const CouleurBille couleur : couleursDesBilles)
            if (eventNames(couleur) == named)
                return imageDe(couleur) - 1;
        return 0;
    }
    void colour(bool right) {
        const int total = static_cast<int>(frames("billes").size());
        // A wrong answer aims at the next place, and 5 goes round to 1.
        const int place = right ? markedPlace() : markedPlace() % 5 + 1;
        // The number of marbles in a named colour for places 1 to 5: with 8 marbles, 0, 1, 4, 7
        // and 8.
        const int named = std::array{0, 1, total / 2, total - 1, total}.at(place - 1);
        // With an odd number of marbles, "half" would still be less than half.
        const int spoiler = !right && place == 3 ? 1 : 0;
        // The first marbles get a named colour, the rest another one. With 7 marbles and place 2
        // marked, a wrong answer aims at place 3: 7 / 2 gives 3, still a right answer for place 2,
        // and the spoiler makes it 4.
        for (int rank = 1; rank <= total; ++rank) {
            // Checked before each marble is pressed, the last one included: a single white marble
            // must keep the button out of reach.
            EXPECT_FALSE(canTouch("btValider"));
            for (int press = pressesFor(rank <= named + spoiler); press > 0; --press)
                touch(marble(rank));
        }
        settle();
    }
};
using Exercice25Tour = Exercice25;

TEST_F(Exercice25Tour, MarblesColouredRightThenWrong) {
    start(25);
    Tally tally(*this, 5);
    snapshot("25-1-question");
    colour(true);
    snapshot("25-2-colorie");
    tap("btValider");
    EXPECT_EQ(piece("reponse").frame(), 1);
    tally.marked(piece("reponse").frame() == 1);
    EXPECT_TRUE(reads("est effectivement un événement"));
    EXPECT_FALSE(canTouch(marble(1)));
    snapshot("25-3-juste");

    for (int question = 2; question <= 5; ++question) {
        tapAnywhere();
        const std::size_t total = frames("billes").size();
        const int place = markedPlace();
        colour(false);
        tap("btValider");
        EXPECT_EQ(piece("reponse").frame(), 2);
        tally.marked(piece("reponse").frame() == 1);
        EXPECT_EQ(frames("exemple").size(), total);
        EXPECT_EQ(placeOfExample(), place);
        // The example groups its marbles by colour, with the highest frame first.
        EXPECT_TRUE(std::ranges::is_sorted(frames("exemple"), std::greater()));
    }
    snapshot("25-4-faux");
    // The questions drawn need not bring the longest text, so it is written straight into the
    // field for the layout check.
    piece("reponse").field("val").setText(
        "Je voulais que l'événement A (La bille choisie est verte ou rouge) soit un événement qui a une chance "
        "sur deux de se produire.\nPour que ce soit le cas, il fallait colorier la moitié des billes en rouge ou "
        "en vert (et l'autre moitié en bleu) !\nJ'ai affiché un coloriage qui correspond à la situation demandée :");
    expectGoodLayout("the longest correction");
    tapAnywhere();
    tally.ended();
    // One right answer out of five.
    EXPECT_EQ(text("scoreT"), "20 %");
}

TEST_F(Exercice25, MarbleNeverTurnsWhiteAgain) {
    start(25);
    // The fourth tap leads from frame 4 back to 2, skipping the white frame 1.
    for (const int frame : {2, 3, 4, 2}) {
        tap(marble(1));
        EXPECT_EQ(piece(marble(1)).frame(), frame);
    }
    quitAndConfirm();
    EXPECT_TRUE(atHome());
}

TEST_F(Exercice25, TenRightColouringsAndNoEarlyTap) {
    start(25, 10);
    for (int question = 1; question <= 10; ++question) {
        EXPECT_EQ(piece("ligne").y(), 158);
        colour(true);
        touch("btValider");
        // The tap at 0.45 s comes too early: the counter must still show this question afterwards,
        // and it is the next tap that moves on.
        wait(0.45s);
        tapAnywhere();
        EXPECT_EQ(text("Infos11/val1"), deuxChiffres(question));
        tapAnywhere();
    }
    EXPECT_EQ(text("scoreT"), "100 %");
}

} // namespace
} // namespace pof::test
