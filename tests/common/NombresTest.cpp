/*
 * Checks rounding, the strict reading of typed numbers and the change from decimals to fractions.
 */
#include "common/Nombres.h"

#include <gtest/gtest.h>

namespace pof {
namespace {

TEST(Nombres, HalvesGoUp) {
    EXPECT_EQ(arrondi(62.5), 63);
    // A half goes towards plus infinity, where std::round would give -85.
    EXPECT_EQ(arrondi(-84.5), -84);
}

TEST(Nombres, ReadsOnlyDigitsWithOnePoint) {
    EXPECT_EQ(lireNombre("07"), 7);
    EXPECT_EQ(lireNombre("0.125"), 0.125);
    EXPECT_EQ(lireNombre("5."), 5);
    for (const char* text : {"", "...", ".", "1.2.3", "0,5", "-1", "1e3", "inf"})
        EXPECT_EQ(lireNombre(text), std::nullopt) << text;
}

TEST(Nombres, WritesDecimalsOverEightOrTen) {
    // Tenths are preferred, so 0.5 is 5/10 and not 4/8. Eighths serve for decimals that are no
    // whole number of tenths: 0.75 times 8 gives 6/8.
    for (const auto& [decimal, fraction] : {std::pair{"0", "0/10"},
                                            {"0.125", "1/8"},
                                            {"0.3", "3/10"},
                                            {"0.5", "5/10"},
                                            {"0.6", "6/10"},
                                            {"0.7", "7/10"},
                                            {"0.75", "6/8"},
                                            {"1", "10/10"}})
        EXPECT_EQ(Dec2Frac8ou10(decimal).texte(), fraction);
}

} // namespace
} // namespace pof
