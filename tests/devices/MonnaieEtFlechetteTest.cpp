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
    wait(0.4s);
    EXPECT_EQ(dart["pointe"].frame(), 1);
    wait(0.1s);
    EXPECT_EQ(dart["pointe"].frame(), 2);
    EXPECT_THAT(sounds, ElementsAre("Poc"));
}

TEST_F(Dart, HitsEachZoneAsOftenAsItsAreaSays) {
    std::vector<Point> hits(5000);
    for (Point& hit : hits) {
        tap(cible);
        tweens.finish(cible);
        hit = dart.position();
        ASSERT_LE(std::hypot(hit.x, hit.y), 81.001);
    }
    for (int target = 1; target <= nbCibles; ++target) {
        double total = 0;
        for (const ZoneCible& zone : zonesCible(target)) {
            const auto inside = std::ranges::count_if(hits, [&](Point hit) {
                const double radius = std::hypot(hit.x, hit.y);
                const double angle = 180 - std::atan2(hit.x, hit.y) / radians(1) - zone.debut;
                return radius >= zone.rayonMin && radius <= zone.rayonMax && angle >= 0 &&
                       angle < zone.ouverture;
            });
            const double share = zone.aire() / (360.0 * 81 * 81);
            EXPECT_NEAR(inside / 5000.0, share, 0.025) << "target " << target;
            total += share;
        }
        EXPECT_NEAR(total, 1, 1e-9);
    }
}

} // namespace
} // namespace pof::test
