/*
 * Checks random draws by counting many of them against their expected shares. The seed is fixed,
 * so a run gives the same counts each time.
 */
#include "common/Hasard.h"

#include <gtest/gtest.h>

#include <map>

namespace pof {
namespace {

TEST(Hasard, ZelboGivesEachMultipleItsShare) {
    const struct {
        // Shares are those of an even draw rounded to the nearest multiple, so a bound that is
        // itself a multiple gets half a share. For 0 to 2 without 0, the weights 1/2 and 1/4
        // become 2/3 and 1/3.
        double min, max, pas, exclu;
        std::map<double, double> parts;
    } cases[] = {
        {0, 5, 1, 8, {{0, 0.1}, {1, 0.2}, {2, 0.2}, {3, 0.2}, {4, 0.2}, {5, 0.1}}},
        {4, 8, 2, 0, {{4, 0.25}, {6, 0.5}, {8, 0.25}}},
        {1, 5, 2, 0, {{2, 0.5}, {4, 0.5}}},
        {0, 2, 1, 0, {{1, 2.0 / 3}, {2, 1.0 / 3}}},
        {0.1, 0.3, 0.1, 9, {{0.1, 0.25}, {0.2, 0.5}, {0.3, 0.25}}},
        {3, 3, 1, 20, {{3, 1}}},
    };
    Hasard hasard(1);
    for (const auto& [min, max, pas, exclu, parts] : cases) {
        std::map<double, double> seen;
        for (int i = 0; i < 20000; ++i)
            seen[hasard.zelbo(min, max, pas, exclu)] += 1.0 / 20000;
        EXPECT_EQ(seen.size(), parts.size());
        for (const auto& [valeur, part] : parts)
            EXPECT_NEAR(seen[valeur], part, 0.015) << valeur << " in " << min << ".." << max;
    }
}

TEST(Hasard, ShuffleMakesEveryOrderEquallyLikely) {
    Hasard hasard(1);
    std::map<std::string, int> orders;
    for (int i = 0; i < 48000; ++i) {
        std::string list = "abcd";
        hasard.melange(list);
        ++orders[list];
    }
    EXPECT_EQ(orders.size(), 24U);
    // 48000 shuffles over 24 orders give 2000 each; 170 is nearly four standard deviations.
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 2000, 170) << order;
}

} // namespace
} // namespace pof
