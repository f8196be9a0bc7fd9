/*
 * Checks two drawn supports, a two-way table and a probability tree, by reading the pieces they
 * leave on the stage. The table is filled three times at rising levels and its nine cells are read
 * row by row. The trees are checked for position, size and number of branches.
 */
#include "assets/devices/Tableau.h"
#include "devices/Arbre.h"
#include "devices/Tableau.h"
#include "tests/support/BareStage.h"

namespace pof::test {
namespace {

using Table = BareStage;

TEST_F(Table, TheLevelDecidesWhichTotalsShow) {
    Piece& table = supportTableau(stage.root(), "tableau", {}, 440);
    const std::vector<std::string> rows{"Externes", "Demi-Pensionnaires"};
    int niveau = 0;
    // The inner numbers 7, 5, 6 and 8 show at every level. Level 1 adds all the sums (7 + 5 = 12,
    // 7 + 6 = 13, 26 in all), level 2 hides all but the grand total, and level 3 hides that too.
    for (const char* expected : {"7 5 12 6 8 14 13 13 26 ", "7 5 ? 6 8 ? ? ? 26 ", "7 5 ? 6 8 ? ? ? ? "}) {
        setTab4(table, rows, std::array{7, 5, 6, 8}, ++niveau);
        std::string cells;
        for (const char* cell : {"a11", "a12", "a13", "a21", "a22", "a23", "a31", "a32", "a33"})
            cells += table.field(cell).text() + " ";
        EXPECT_EQ(cells, expected);
    }
    EXPECT_EQ(table.field("etiquette2").text(), rows[1]);
}

using Tree = BareStage;

TEST_F(Tree, IsFittedToItsBoxAndCentredOnItsAnchor) {
    stage.root().add("cible", {200, 150});
    const Piece& tree = traceArbre(stage.root(), 2, 3, 0, {390, 290});
    EXPECT_EQ(tree["racine"].position(), (Point{0, 80}));
    EXPECT_EQ(tree["noeud"].y(), 35);
    EXPECT_NEAR(tree["feuille6"].x(), 181, 0.1);
    EXPECT_EQ(tree["feuille6"].y(), 155);
    EXPECT_NEAR(tree.width(), 322.4, 0.1);
    EXPECT_NEAR(tree.height(), 270, 1e-6);
    // The offset of 5 is in the tree's own units, so it shrinks or grows with the scale.
    EXPECT_NEAR(tree.stageBox().centre().x, 200 - 5 * tree.scaleX(), 1e-6);
    EXPECT_NEAR(tree.stageBox().centre().y, 150, 1e-6);

    const Piece& deeper = traceArbre(stage.root(), 2, 2, 3, {460, 370});
    EXPECT_EQ(deeper["feuille12"].y(), 335);
    // One shape for each branch: 2, then 2 * 2 = 4, then 4 * 3 = 12.
    EXPECT_EQ(deeper["branches"].children().front()->drawing()->shapes.size(), 2U + 4 + 12);
}

} // namespace
} // namespace pof::test
