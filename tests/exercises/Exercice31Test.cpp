/*
 * Plays exercise 31, where four event labels are dragged to the five places of a line of chances.
 * Tests that need a known question write their own file of rows first, and the others use the rows
 * already in the data folder. The right answer is found by reading that same file again and
 * matching its texts with those on screen, so it follows whatever row was drawn. Besides right and
 * wrong answers, the tests cover drops made while labels still glide, the messages, the redo,
 * damaged files and the balance of the rows. Since the fixture both writes and reads the file, a
 * test must write it before the exercise starts.
 */
#include "banks/FichiersQuestions.h"
#include "tests/support/Played.h"
#include "tests/support/Tally.h"

#include <set>

namespace pof::test {
namespace {

/// A row whose events are named after their places; there is none at place 5.
std::string row(const std::string& situation, const std::string& last = "<e>0</e>") {
    // A row holds five entries, of which exactly one is 0. Passing an empty text or a fifth event
    // as last therefore gives a row that the reader refuses.
    return "<r><q>" + situation + "</q><e>un</e><e>deux</e><e>trois</e><e>quatre</e>" + last + "</r>";
}

class Exercice31 : public Played {
protected:
    static std::string label(int number) { return numerote("Ligne6/e", number); }
    static std::string slot(int number) { return numerote("Ligne6/c", number); }

    void startOn(const std::string& situation) {
        // A series needs five rows, so the same one is written five times and whichever is drawn
        // shows this situation.
        std::string rows;
        for (int i = 0; i < 5; ++i)
            rows += row(situation);
        writeFile(QuestionEvenements::fichier, "<a>" + rows + "</a>");
        start(31);
    }
    void put(int number, int place) { drag(label(number), centre(slot(place))); }
    // The positions are compared exactly, so a label that is still gliding towards its slot does
    // not count as being on it.
    bool isOn(int number, int place) {
        return piece(label(number)).position() == piece(slot(place)).position();
    }
    /// Drops a label on a slot; no time passes.
    void flick(int number, int place) {
        stage().pointer.press(centre(label(number)));
        stage().pointer.release(centre(slot(place)));
    }

    /// The shown labels, with the place that the file gives to the text of each.
    std::map<int, int> key() {
        // If no row matches the text on screen, found is the end and at() below throws, rather
        // than a wrong key being returned.
        const auto rows = lireQuestions<QuestionEvenements>(files());
        const auto found = std::ranges::find(rows, text("Exo31/val"), &QuestionEvenements::situation);
        std::map<int, int> places;
        for (const auto& [zone, event] : rows.at(found - rows.begin()).evenements)
            for (int number = 1; number <= 5; ++number)
                if (sees(label(number)) && text(label(number) + "/val") == event)
                    places[number] = numero(zone);
        return places;
    }
    // The key is read once, before the first drag, and the labels are put down in order of their
    // numbers.
    void placeRight() {
        for (const auto& [number, place] : key())
            put(number, place);
    }
};
using Exercice31Tour = Exercice31;

TEST_F(Exercice31Tour, LabelsDraggedRightThenWrong) {
    start(31);
    Tally tally(*this, 5);
    const std::string held = label(key().begin()->first);
    stage().pointer.press(centre(held));
    stage().pointer.move(centre(held) - Point{0, 0.06 * stage().size.h});
    EXPECT_TRUE(sees(held + "/ombre"));
    snapshot("31-1-question");
    // The pointer leaves the stage without a release; the held label must still be let go and
    // return to its start at y 150.
    stage().pointer.leave();
    settle();
    EXPECT_EQ(piece(held).y(), 150);
    placeRight();
    snapshot("31-2-place");
    tap("btValider");
    EXPECT_EQ(piece("Correc31").frame(), 1);
    tally.marked(piece("Correc31").frame() == 1);
    snapshot("31-3-juste");
    tapAnywhere();

    placeRight();
    // Both pairs are copies, so they outlive the temporary maps. They serve to swap two labels
    // that lie on their right places.
    const auto [first, firstPlace] = *key().begin();
    const auto [last, lastPlace] = *key().rbegin();
    // The slot is taken, so this pushes the other label out, and that one then goes to the slot
    // just left free. Four labels lie on the line again, two of them wrong.
    put(first, lastPlace);
    snapshot("31-4-place-prise");
    put(last, firstPlace);
    tap("btValider");
    EXPECT_EQ(piece("Correc31").frame(), 2);
    tally.marked(piece("Correc31").frame() == 1);
    EXPECT_TRUE(sees(label(first) + "/faux") && !sees(label(first) + "/juste"));
    EXPECT_FALSE(canTouch(label(first)));
    snapshot("31-5-faux");
    tapAnywhere();
    // The solution must move both swapped labels to their places without going on to the next
    // question, so the counter still reads 02.
    tap("btAffiche");
    EXPECT_TRUE(isOn(first, firstPlace) && isOn(last, lastPlace));
    EXPECT_EQ(text("Infos11/val1"), "02");
    snapshot("31-6-solution");
    EXPECT_TRUE(reads("La solution correcte est affichée."));

    for (int question = 3; question <= 5; ++question) {
        tapAnywhere();
        placeRight();
        tap("btValider");
        tally.marked(piece("Correc31").frame() == 1);
    }
    tapAnywhere();
    tally.ended();
    // Four right answers out of five; seeing the solution does not mend the second one.
    EXPECT_EQ(text("scoreT"), "80 %");
    EXPECT_EQ(find("Ligne6"), nullptr);
}

TEST_F(Exercice31Tour, DeckButtonComesWithTheDeck) {
    // The Z in the row's text comes out on screen as a line break.
    startOn("Maya garde les as et les dames d'un jeu de 32 cartes.ZElle tire au hasard une de ces 8 cartes.");
    EXPECT_TRUE(reads("32 cartes.\nElle"));
    snapshot("31-7-cartes");
    // The deck is shown just as long as the button is held down.
    stage().pointer.press(centre("btCartes"));
    EXPECT_TRUE(sees("JeuDe32"));
    stage().pointer.release(centre("btCartes"));
    EXPECT_FALSE(sees("JeuDe32"));
    quitAndConfirm();
    ASSERT_TRUE(atHome());
    // Started again after a question with a deck, to make sure that the button does not stay
    // behind.
    startOn("Un dé.");
    EXPECT_FALSE(sees("btCartes") || canTouch("btCartes"));
}

// Each label takes the colour of the place where it lies, and each colour reads on it.
TEST_F(Exercice31Tour, EveryPlaceColoursTheLabelOnIt) {
    startOn("Un dé.");
    for (int number = 1; number <= 4; ++number)
        put(number, number);
    snapshot("31-8-quatre-places");
    put(4, 5);
    EXPECT_EQ(piece(label(4) + "/val").tint().color, vert);
    snapshot("31-9-certain");
}

TEST_F(Exercice31, ValiderIsThereOnlyWhileFourLabelsAreOnTheLine) {
    startOn("Un dé.");
    const Point home = piece(label(2)).position();
    placeRight();
    // Dropping a label on the slot it already holds must not count as taking it off the line.
    put(1, 1);
    EXPECT_TRUE(canTouch("btValider"));

    // Label 1 leaves slot 1 and pushes label 2 out of slot 2, so three are left on the line. The
    // button must stop answering at once, before the glide ends.
    flick(1, 2);
    EXPECT_FALSE(canTouch("btValider"));
    settle();
    EXPECT_EQ(piece(label(2)).position(), home);
    EXPECT_EQ(piece(label(2) + "/val").tint().color, Color(0x656565));
    EXPECT_EQ(piece(label(1) + "/val").tint().color, marron);
    EXPECT_FALSE(sees("btValider"));

    // Exactly halfway between two slots the drop goes to slot 4, which pushes label 4 out. At 0.7
    // of the way it goes to slot 5, and the four labels then lie on slots 2, 4, 3 and 5.
    drag(label(2), (centre(slot(4)) + centre(slot(5))) * 0.5);
    EXPECT_TRUE(isOn(2, 4));
    drag(label(4), centre(slot(4)) * 0.3 + centre(slot(5)) * 0.7);
    EXPECT_TRUE(isOn(4, 5) && canTouch("btValider"));

    // The right x is not enough: at y 5 the drop is too far from the line, and the label goes
    // home.
    drag(label(2), {centre(slot(4)).x, 5});
    EXPECT_EQ(piece(label(2)).position(), home);
    EXPECT_FALSE(sees("btValider"));
}

TEST_F(Exercice31, LabelDroppedOnTheLineItselfTakesTheSlotBelow) {
    startOn("Un dé.");
    // The point is given in the coordinates of Ligne6, with the x of slot 3, and mapped to the
    // stage for the drag.
    drag(label(1), piece("Ligne6").toStage().map(Point{piece(slot(3)).x(), -142}));
    EXPECT_TRUE(isOn(1, 3));
}

TEST_F(Exercice31, LabelsStillGlidingNeitherShareASlotNorBringValiderBack) {
    startOn("Un dé.");
    // Both labels are dropped on one slot with no time in between; the later one keeps it and the
    // earlier one has to leave.
    flick(1, 2);
    flick(2, 2);
    settle();
    EXPECT_TRUE(isOn(2, 2) && !isOn(1, 2));

    placeRight();
    // Label 4 is picked up and dropped on its own slot just before the answer is validated. The
    // end of its glide must not bring the button back afterwards.
    flick(4, 4);
    tap("btValider");
    EXPECT_EQ(sounds.back(), "Juste");
    EXPECT_FALSE(sees("btValider"));
}

TEST_F(Exercice31, MessageCountsTheMisplacedLabels) {
    // Label n belongs to place n in this row, so {1, 3, 4, 5} has one right label and three wrong
    // ones. A single wrong label is possible because place 5 has no event.
    const std::pair<std::array<int, 4>, const char*> cases[] = {
        {{2, 3, 4, 5}, "Non : aucun des événements n'est bien placé !"},
        {{1, 3, 4, 5}, "Non : 3 événements ne sont pas placés correctement !"},
        {{1, 2, 4, 5}, "Non : 2 événements ne sont pas placés correctement !"},
        {{1, 2, 3, 5}, "Presque : Seul un événement n'est pas placé correctement !"},
    };
    startOn("Un dé.");
    Tally tally(*this, 5);
    for (const auto& [places, message] : cases) {
        for (int number = 1; number <= 4; ++number)
            put(number, places.at(number - 1));
        tap("btValider");
        EXPECT_EQ(text("Correc31/val"), message);
        expectGoodLayout(message);
        // "Presque" is still a wrong answer.
        tally.marked(false);
        tap("btAffiche");
        tapAnywhere();
    }
}

TEST_F(Exercice31, TenDifferentRowsThenARedoDrawsOthers) {
    // Answers each question rightly and returns the situations in the order asked. The text is
    // noted before the answer, while its question is still on screen.
    const auto play = [this](int nbQuestions) {
        std::vector<std::string> asked;
        for (int question = 1; question <= nbQuestions; ++question) {
            asked.push_back(text("Exo31/val"));
            placeRight();
            tap("btValider");
            tapAnywhere();
        }
        return asked;
    };
    start(31, 10);
    std::vector<std::string> first = play(10);
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 10U);
    tap("btRefaire");
    tap("btValider");
    // Five questions of the redo are played, so the first run is cut to its first five. The lists
    // are compared in order.
    first.resize(5);
    EXPECT_NE(play(5), first);
}

TEST_F(Exercice31, TooFewRowsOrABadFileGiveTheErrorBoxAndTheLineLeaves) {
    const std::string good = row("A.") + row("B.") + row("C.") + row("D.");
    const std::string twoZeros = "<r><q>E.</q><e>0</e><e>b</e><e>c</e><e>d</e><e>0</e></r>";
    // The four rows after the good ones are refused for different reasons: four entries instead of
    // five, a fifth event instead of a 0, an empty situation, and two zeros. The four rows left
    // are one too few for a series.
    writeFile(QuestionEvenements::fichier,
              "<a>" + good + row("E.", "") + row("E.", "<e>cinq</e>") + row("") + twoZeros + "</a>");
    EXPECT_EQ(lireQuestions<QuestionEvenements>(files()).size(), 4U);
    start(31);
    EXPECT_TRUE(reads("trop peu de questions"));
    tap("AlertFile/btOK");
    EXPECT_TRUE(atHome());

    // Five complete rows come before the break, but a file that is not closed is refused as a
    // whole.
    writeFile(QuestionEvenements::fichier, "<a>" + good + row("E.") + "<r><q>F.</q>");
    start(31);
    EXPECT_TRUE(reads("absent ou abîmé"));
    tap("AlertFile/btOK");
    EXPECT_TRUE(atHome());

    // remove returns false when there is nothing to delete, so the assertion stops the test if
    // this path does not lead to the file.
    ASSERT_TRUE(std::filesystem::remove(folder() / "data/6EME/exercice31.xml"));
    start(31);
    EXPECT_TRUE(reads("absent ou abîmé"));
    tap("AlertFile/btOK");
    EXPECT_TRUE(atHome());
}

TEST_F(Exercice31, ShippedRowsAreDifferentBalancedAndFitAtAReadableSize) {
    restart({1024, 768}, 1);
    start(31);
    const auto expectReadable = [](TextField& field, const std::string& words) {
        // The text is set first, because the font size read afterwards is the one chosen for these
        // words. It is multiplied by the scale on the stage before it is held against 18.
        EXPECT_GE(field.setText(words).block()->fontSize * field.toStage().d, 18) << words;
    };
    std::set<std::string> situations;
    std::map<ZoneProba, int> events;
    for (const QuestionEvenements& question : lireQuestions<QuestionEvenements>(files())) {
        situations.insert(question.situation);
        const bool deck = question.situation.find("32 cartes") != std::string::npos;
        // Rows about the deck of 32 cards are measured on frame 2, the others on frame 1.
        TextField& val = piece("Exo31").setFrame(deck ? 2 : 1).field("val");
        expectReadable(val, question.situation);
        EXPECT_LE(val.block()->lines, 2) << question.situation;
        for (const auto& [zone, event] : question.evenements) {
            ++events[zone];
            expectReadable(piece(label(1)).field("val"), event);
        }
    }
    EXPECT_EQ(situations.size(), 80U);
    // 80 rows of four events make 320, which is 64 for each of the five places; 60 to 68 are
    // accepted.
    for (const ZoneProba zone : toutesLesZones)
        EXPECT_NEAR(events[zone], 64, 4);
}

} // namespace
} // namespace pof::test
