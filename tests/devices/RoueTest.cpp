#include "devices/Roue.h"

#include "assets/devices/Roue.h"
#include "tests/support/BarePlateau.h"

namespace pof::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector colors{rouge, vert, jaune, marron, orange};
const std::vector values{10, 20, 30, 40, 50};

class Wheel : public BarePlateau {
protected:
    double angle() const { return wheel["roues"].rotation(); }
    /// The label that the picture shows nearest to the pointer.
    int valueShown() const {
        const auto height = [this](int i) {
            return wheel["roues"][numerote("val", i)].stageBox().centre().y;
        };
        return std::stoi(
            wheel["roues"].field(numerote("val", std::ranges::min({0, 1, 2, 3, 4}, {}, height))).text());
    }

    Piece& wheel = supportRoue(stage.root(), "roue", {200, 150}, 280);
    Roue roue{plateau};
};

TEST(WheelSectors, TheBoundsOfTheFiveSectorWheel) {
    const std::map<double, int> sectors{{-18.1, 1}, {-18, 0}, {53.9, 0}, {54, 4},
                                        {126, 3},   {198, 2}, {-400, 1}};
    for (const auto& [angle, sector] : sectors)
        EXPECT_EQ(secteurDesigne(angle, 5), sector) << angle;
}

TEST_F(Wheel, HandsBackTheValueThatItShowsAndAllComeEquallyOften) {
    roue.setRoueLue(wheel, values, colors);
    expectUniform(5, 300, [&] {
        roue.valeurRoue = 0;
        tap(wheel);
        ticks(104);
        EXPECT_TRUE(roue.roueTourne());
        EXPECT_EQ(roue.valeurRoue, 0);
        ticks(18);
        EXPECT_TRUE(stage.idle());
        EXPECT_EQ(roue.valeurRoue, valueShown());
        return roue.valeurRoue;
    });
}

TEST_F(Wheel, ANewSetUpKeepsTheAngleAndDropsOldTints) {
    roue.setDataRoue(wheel, {"1", "2", "3", "4", "5"}, colors);
    roue.testRoue(wheel);
    ticks(130);
    EXPECT_EQ(roue.valeurRoue, 0);
    const double before = angle();

    roue.setDataRoue(wheel, {"6", "", "8", "9", "0"}, {bleu, bleu, bleu, bleu});
    EXPECT_EQ(wheel["roues"]["s0"].tint(), (Tint{bleu, 1}));
    EXPECT_EQ(wheel["roues"]["s4"].tint().amount, 0);
    roue.setDataRoue(wheel, {"a", "b", "c"}, colors);
    EXPECT_EQ(wheel.frame(), 1);
    EXPECT_EQ(wheel["roues"].field("val0").text(), "a");
    EXPECT_EQ(angle(), before);
}

TEST_F(Wheel, AStoppedSpinStaysWhereItIsAndGivesNoValue) {
    roue.setRoueLue(wheel, values, colors);
    roue.testRoue(wheel);
    ticks(130);
    roue.stopRoue();
    EXPECT_THAT(stoppedSounds, IsEmpty());

    for (const int elapsed : {0, 20}) {
        roue.setRoueLue(wheel, values, colors);
        stoppedSounds.clear();
        roue.testRoue(wheel);
        ticks(elapsed);
        roue.desactive(wheel);
        const double before = angle();
        tap(wheel);
        ticks(130);
        EXPECT_EQ(angle(), before);
        EXPECT_EQ(roue.valeurRoue, 0);
        EXPECT_THAT(stoppedSounds, ElementsAre("Loterie"));
    }
}

TEST_F(Wheel, APressDuringASpinStartsItAgain) {
    roue.setDataRoue(wheel, {"1", "2", "3"}, colors);
    roue.testRoue(wheel);
    ticks(100);
    tap(wheel);
    ticks(100);
    EXPECT_TRUE(roue.roueTourne());
    EXPECT_THAT(sounds, ElementsAre("Loterie", "Loterie"));
    EXPECT_THAT(stoppedSounds, ElementsAre("Loterie"));
}

TEST_F(Wheel, ASpinLeftOverFromAnotherWheelGivesNoValue) {
    Piece& earlier = supportRoue(stage.root(), "earlier", {}, 100);
    roue.setDataRoue(earlier, {"1", "2", "3", "4", "5"}, colors);
    roue.testRoue(earlier);
    roue.setRoueLue(wheel, values, colors);
    ticks(130);
    EXPECT_EQ(roue.valeurRoue, 0);

    roue.testRoue(earlier);
    earlier.remove();
    EXPECT_FALSE(roue.roueTourne());
}

} // namespace
} // namespace pof::test
