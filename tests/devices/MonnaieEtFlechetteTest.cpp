/*
 * Throws coins and darts on a bare stage, then reads the frames, opacities, positions and sounds
 * that follow. Each fixture puts its pieces on the stage before the device under test gets them.
 * Fairness is judged by counting many throws, and each dart's landing point is located again from
 * the zone data.
 */
#include "assets/devices/Cible.h"
#include "assets/devices/Monnaie.h"
#include "common/Cibles.h"
#include "devices/Flechette.h"
#include "devices/Monnaie.h"
#include "tests/support/BarePlateau.h"

namespace pof::test {
namespace {

using testing::ElementsAre;

class Coins : public BarePlateau {
protected:
    Coins() { piecesDeMonnaie(table, 0); }
    Piece& coin(int number) { return table[numerote("piece", number)]; }

    Piece& table = stage.root().add("table", {200, 100});
    Monnaie monnaie{plateau};
};

TEST_F(Coins, FallFairlyAndIndependently) {
    monnaie.initPiece12(table, 3);
    // Three coins with two sides each make 2 * 2 * 2 = 8 outcomes, so 800 throws expect 100 of
    // each. Only the middle coin is pressed: its neighbours must be thrown by that press too.
    expectUniform(8, 800, [&] {
        tap(coin(2));
        ticks(29);
        return std::array{coin(1)["pile"].frame(), coin(2)["pile"].frame(), coin(3)["pile"].frame()};
    });
}

TEST_F(Coins, SpinForNineteenTicksAndTakeNoPressUntilTheirSidesAreIn) {
    monnaie.initPiece12(table, 3);
    monnaie.initPiece12(table, 1);
    EXPECT_EQ(opacity(coin(2)) + opacity(coin(3)), 0);
    tap(coin(1));
    ticks(18);
    tap(coin(1));
    EXPECT_EQ(coin(1).frame(), 9);
    EXPECT_EQ(coin(1)["pile"].alpha(), 0);
    ticks(3);
    tap(coin(1));
    EXPECT_THAT(sounds, ElementsAre("Piece"));
    ticks(8);
    EXPECT_EQ(coin(1)["pile"].alpha(), 1);
    EXPECT_TRUE(coin(1).armed());
}

class Dart : public BarePlateau {
protected:
    Dart() { flechette.setCible(cible); }

    Piece& cible = supportCible(stage.root(), "cible", {200, 150}, 1);
    Piece& dart = cible["flechette"];
    Flechette flechette{plateau};
};

TEST_F(Dart, ANewThrowDropsTheOneInFlight) {
    EXPECT_EQ(dart.alpha(), 0);
    tap(cible);
    wait(0.4s);
    tap(cible);
    EXPECT_EQ(dart.position(), (Point{0, 140}));
    // The first throw would be 0.8 s old after this wait and already landed, so frame 1 shows that
    // only the second is running.
    wait(0.4s);
    EXPECT_EQ(dart["pointe"].frame(), 1);
    wait(0.1s);
    EXPECT_EQ(dart["pointe"].frame(), 2);
    EXPECT_THAT(sounds, ElementsAre("Poc"));
}

/// The zones of `target` that hold `point`, edges included.
int zonesHolding(Point point, int target) {
    const double radius = std::hypot(point.x, point.y);
    const double angle = std::fmod(std::atan2(point.x, -point.y) / radians(1) + 360, 360);
    int zones = 0;
    int found = -1;
    for (int i = 0; const ZoneCible& zone : zonesCible(target)) {
        // Adding 360 keeps the remainder positive across the top: a zone that starts at 330 and an
        // angle of 10 give 40.
        const double along = std::fmod(angle - zone.debut + 360, 360);
        if (radius >= zone.rayonMin && radius <= zone.rayonMax && along <= zone.ouverture) {
            ++zones;
            found = i;
        }
        ++i;
    }
    // Both limits are inclusive, so a point on a shared line is in two zones. The result -1 means
    // that, or a point outside them all.
    return zones == 1 ? found : -1;
}

// Each zone is hit as often as its area says, and the tip's white ring always lies wholly in one zone.
TEST_F(Dart, HitsEachZoneAsOftenAsItsAreaSaysAndNeverOnALine) {
    // The 1 % points of the chi-squared law, for 1 to 4 degrees of freedom.
    const std::array critical{6.635, 9.210, 11.345, 13.277};
    constexpr double tipRing = 3.4;
    for (int target = 1; target <= nbCibles; ++target) {
        SCOPED_TRACE(target);
        cible.setFrame(target);
        const std::vector<ZoneCible>& zones = zonesCible(target);
        std::vector<int> counts(zones.size());
        constexpr int throws = 2000;
        for (int i = 0; i < throws; ++i) {
            tap(cible);
            ticks(16);
            const Point hit = dart.position();
            const int zone = zonesHolding(hit, target);
            ASSERT_GE(zone, 0) << hit.x << ", " << hit.y;
            for (int step = 0; step < 24; ++step)
                ASSERT_EQ(zonesHolding(hit + Point::polar(tipRing + 0.75, 15 * step), target), zone)
                    << hit.x << ", " << hit.y;
            ++counts.at(static_cast<std::size_t>(zone));
        }
        double chi2 = 0;
        for (std::size_t i = 0; i < zones.size(); ++i) {
            // The divisor is a full disc with its angle in degrees, so `aire()` must use that
            // measure too. Half the disc would expect 1000 of the 2000 throws.
            const double expected = throws * (zones[i].aire() / (360.0 * rayonCible * rayonCible));
            chi2 += (counts[i] - expected) * (counts[i] - expected) / expected;
        }
        RecordProperty("chi2_" + std::to_string(target), testing::PrintToString(chi2));
        // Two zones leave one degree of freedom, which is entry 0, hence the 2.
        EXPECT_LT(chi2, critical.at(zones.size() - 2)) << testing::PrintToString(counts);
    }
}

} // namespace
} // namespace pof::test
