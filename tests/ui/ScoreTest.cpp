/*
 * Checks the edges of the two step functions: stars change exactly on 25, 50, 75 and 100, bar
 * colours only one point above 21, 41, 61 and 81.
 */
#include "ui/Score.h"

#include <gtest/gtest.h>

namespace pof {
namespace {

TEST(Score, StarsAndBarColourFollowThePercentage) {
    for (const auto& [pourcent, etoiles] :
         {std::pair{0, 0}, {10, 1}, {24, 1}, {25, 2}, {50, 3}, {74, 3}, {75, 4}, {99, 4}, {100, 5}})
        EXPECT_EQ(nombreEtoiles(pourcent), etoiles) << pourcent;
    for (const auto& [pourcent, couleur] :
         {std::pair{21, rouge}, {22, orange}, {41, orange}, {61, jaune}, {81, bleu}, {82, vert}})
        EXPECT_EQ(couleurBarre(pourcent), couleur) << pourcent;
}

} // namespace
} // namespace pof
