/*
 * Spins a wheel on a bare stage and compares the value it hands back with the sector that the
 * picture shows. The fixture holds one wheel and one `Roue`, and a spin has come to rest 122 ticks
 * after the press. Stops are counted from a fixed starting angle to test fairness and distance
 * from the lines. The remaining tests interrupt a spin with new sectors, a stop, another press or
 * another wheel.
 */
#include "devices/Roue.h"

#include "assets/devices/Roue.h"
#include "tests/support/BarePlateau.h"
#include "tests/support/Faces.h"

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
        // Heights are taken on the stage because the labels turn with the wheel, and their places
        // inside it would not tell which one is on top.
        const auto height = [this](int i) {
            return wheel["roues"][numerote("val", i)].stageBox().centre().y;
        };
        // The heights serve only for comparing: `min` returns the index of the highest label,
        // whose text must be a number for `stoi`.
        return std::stoi(
            wheel["roues"].field(numerote("val", std::ranges::min({0, 1, 2, 3, 4}, {}, height))).text());
    }

    /// Counts the sectors shown after each `spin` to rest: each of the `sectors` must come equally often (a
    /// chi-squared test at 1 %), and every stop be clear of the lines.
    void expectFairStops(std::size_t sectors, int spins, const std::function<void()>& spin) {
        // The 1 % points of the chi-squared law, for 2 to 7 degrees of freedom.
        const std::array critical{9.210, 11.345, 13.277, 15.086, 16.812, 18.475};
        std::map<std::string, int> counts;
        double closest = 360;
        for (int i = 0; i < spins; ++i) {
            spin();
            // A wheel still turning has no sector to count, and this assertion leaves the helper
            // at once.
            ASSERT_FALSE(roue.roueTourne());
            const auto [label, clearance] = sectorShown(wheel);
            ++counts[label];
            closest = std::min(closest, clearance);
        }
        const double chi2 = chiSquared(counts, sectors);
        RecordProperty("chi2_" + std::to_string(sectors), testing::PrintToString(chi2));
        RecordProperty("closest_" + std::to_string(sectors), testing::PrintToString(closest));
        // A sector that never comes has no entry in the map, and a label from elsewhere adds one;
        // either changes the size.
        EXPECT_EQ(counts.size(), sectors);
        // Three sectors have two degrees of freedom, which is entry 0, hence the 3. With fewer
        // than 3 or more than 8 sectors `at` throws.
        EXPECT_LT(chi2, critical.at(sectors - 3)) << testing::PrintToString(counts);
        EXPECT_GE(closest, margeDuPointeur - 1e-6);
    }

    Piece& wheel = supportRoue(stage.root(), "roue", {200, 150}, 280);
    Roue roue{plateau};
};

TEST(WheelSectors, TheBoundsOfTheFiveSectorWheel) {
    // Each sector spans 360 / 5 = 72 degrees and owns its lower bound: -18 to 54 is sector 0. The
    // numbers go down as the angle grows, so 54 starts sector 4. An angle of -400 is the same as
    // -40, just below -18, so it falls in sector 1.
    const std::map<double, int> sectors{{-18.1, 1}, {-18, 0}, {53.9, 0}, {54, 4},
                                        {126, 3},   {198, 2}, {-400, 1}};
    for (const auto& [angle, sector] : sectors)
        EXPECT_EQ(secteurDesigne(angle, 5), sector) << angle;
}

TEST_F(Wheel, HandsBackTheValueThatItShowsAndAllComeEquallyOften) {
    roue.setRoueLue(wheel, values, colors);
    expectUniform(5, 300, [&] {
        // Cleared before every press, so that the value of the previous spin cannot pass for the
        // new one.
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

// From one same angle, each sector comes with its equal share, and no stop leaves a line near the pointer.
TEST_F(Wheel, FromOneAngleEachSectorHasItsShareAndEveryStopIsClearOfTheLines) {
    for (int count = 3; count <= 8; ++count) {
        std::vector<std::string> labels;
        for (int i = 0; i < count; ++i)
            labels.push_back(numerote("S", i));
        roue.setDataRoue(wheel, labels, colors);
        expectFairStops(labels.size(), 300 * count, [&] {
            // Every spin leaves from the same angle, so an even spread must come from the draw and
            // not from where the last spin ended.
            wheel["roues"].setRotation(100);
            tap(wheel);
            ticks(122);
        });
    }
}

// A wheel may be given other sectors while it spins: it then ends fairly on those.
TEST_F(Wheel, ASpinThatGetsOtherSectorsEndsFairlyOnThem) {
    const std::vector<std::string> six{"a", "b", "c", "d", "e", "f"};
    expectFairStops(six.size(), 1200, [&] {
        roue.setDataRoue(wheel, {"A", "B", "C", "D"}, colors);
        wheel["roues"].setRotation(100);
        tap(wheel);
        ticks(20);
        // The two sets of labels share no text. A stop counted on an old sector would add a
        // seventh label and fail the count of six.
        roue.setDataRoue(wheel, six, colors);
        ticks(125);
    });
}

TEST_F(Wheel, ANewSetUpKeepsTheAngleAndDropsOldTints) {
    roue.setDataRoue(wheel, {"1", "2", "3", "4", "5"}, colors);
    roue.testRoue(wheel);
    ticks(130);
    EXPECT_EQ(roue.valeurRoue, 0);
    const double before = angle();

    // Five sectors get only four colours. The last one was orange before and must lose that tint,
    // not keep it.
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

    // Stops the wheel both before it has moved and in the middle of a spin. Each pass sets the
    // wheel up again, since the one before left it inactive.
    for (const int elapsed : {0, 20}) {
        roue.setRoueLue(wheel, values, colors);
        // Emptied after the set-up, so that only a sound stopped by what follows is counted.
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
    // 200 ticks after the first start that spin would be long over, so the wheel can only be
    // turning because the press began a new one.
    ticks(100);
    EXPECT_TRUE(roue.roueTourne());
    EXPECT_THAT(sounds, ElementsAre("Loterie", "Loterie"));
    EXPECT_THAT(stoppedSounds, ElementsAre("Loterie"));
}

TEST_F(Wheel, ASpinLeftOverFromAnotherWheelGivesNoValue) {
    Piece& earlier = supportRoue(stage.root(), "earlier", {}, 100);
    roue.setDataRoue(earlier, {"1", "2", "3", "4", "5"}, colors);
    roue.testRoue(earlier);
    // The same `Roue` now serves another wheel while the earlier one is still spinning; the end of
    // that spin must not write a value for the new wheel.
    roue.setRoueLue(wheel, values, colors);
    ticks(130);
    EXPECT_EQ(roue.valeurRoue, 0);

    roue.testRoue(earlier);
    earlier.remove();
    EXPECT_FALSE(roue.roueTourne());
}

} // namespace
} // namespace pof::test
