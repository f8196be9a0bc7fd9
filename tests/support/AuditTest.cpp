/*
 * Checks poorContrasts with one word over a plain ground. The ground goes in before the word
 * because later pieces paint over earlier ones, and each test then changes what covers, colours or
 * lies under the word.
 */
#include "tests/support/Audit.h"

#include "common/Palette.h"
#include "tests/support/BareStage.h"

namespace pof::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ContrastAudit : public BareStage {
protected:
    Piece& ground(Color color) { return stage.root().add("ground").fill(rectangle({0, 0, 400, 300}), color); }
    TextField& word(Color color) {
        return stage.root().addText("word", {100, 120, 200, 60}, {40, color, true}, "Mot");
    }
};

TEST_F(ContrastAudit, MeasuresTheTextAsShownAgainstTheWorstPixelUnderIt) {
    Piece& under = ground(blanc);
    word(0x1F3A4D);
    EXPECT_THAT(poorContrasts(stage), IsEmpty());

    // A stripe of dark grey under the middle of the word.
    under.add("stripe").fill(rectangle({195, 0, 10, 300}), 0x606060);
    // The stripe is a child of the ground, so it stays under the word although it is added later.
    // One narrow dark strip fails the whole word, however white the rest is.
    EXPECT_THAT(poorContrasts(stage), ElementsAre(HasSubstr("\"Mot\" in #1F3A4D on #606060: 1.")));
}

TEST_F(ContrastAudit, CountsTintAndOpacity) {
    ground(0x10222E);
    TextField& text = word(blanc);
    text.setTint(rouge);
    EXPECT_THAT(poorContrasts(stage), ElementsAre("\"Mot\" in #EF3A3B on #10222E: 4.14 to 1"));
    text.clearTint();
    text.setAlpha(0.4);
    // The sentence names the text's own colour and its opacity, but the ratio is that of the mix
    // with the ground, about #707A82.
    EXPECT_THAT(poorContrasts(stage), ElementsAre(HasSubstr("\"Mot\" in #FFFFFF at 40% on #10222E: 3.")));
}

TEST_F(ContrastAudit, LeavesOutWhatIsHidden) {
    ground(blanc);
    word(0xDDDDDD);
    // The card spans 50 to 350 across and so covers the whole word, which at #DDDDDD on white
    // would otherwise be reported.
    square("card", {200, 150}, 300).setTint(0x1F3A4D);
    EXPECT_THAT(poorContrasts(stage), IsEmpty());
}

TEST_F(ContrastAudit, LeavesOutAWordsReliefButNotTheWord) {
    ground(0xCDEBFA);
    stage.root().addText("relief", {100, 124, 200, 60}, {40, blanc, true}, "Mot");
    TextField& text = word(0x1F3A4D);
    EXPECT_THAT(poorContrasts(stage), IsEmpty());
    // The tint replaces the dark colour, and only the word is then reported, not its white relief.
    text.setTint(0xB0C8D8);
    EXPECT_THAT(poorContrasts(stage), ElementsAre(HasSubstr("\"Mot\" in #B0C8D8 on #")));
}

} // namespace
} // namespace pof::test
