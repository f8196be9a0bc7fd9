/*
 * Lays out a two-way table with fixed column titles and empty fields for the row names and
 * numbers. `cell` alone holds the geometry, so each background and the text over it share one
 * rectangle.
 */
#include "assets/devices/Tableau.h"

#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;

constexpr Color heading = 0x35607D;
constexpr Color count = 0xDDF1FC;
constexpr Color total = 0xFFE9A8;

/// Row 0 and column 0 hold the headings.
Rect cell(int row, int column) {
    // Five edges bound four columns or rows: cell(1, 2) spans x 52 to 136 and y -72 to -8 before
    // it shrinks to leave a gap. An index beyond 3 throws.
    constexpr std::array xs{-220.0, -54.0, 52.0, 136.0, 220.0};
    constexpr std::array ys{-120.0, -72.0, -8.0, 56.0, 120.0};
    return Rect{xs.at(column), ys.at(row), xs.at(column + 1) - xs.at(column), ys.at(row + 1) - ys.at(row)}
        .grown(-2);
}

} // namespace

Piece& supportTableau(Piece& parent, std::string name, Point centre, double width) {
    Piece& table = parent.add(std::move(name), centre).setBox(Rect::centred(440, 240)).scaleToWidth(width);
    // Row 0 starts at column 1, which leaves the corner bare. Headings are tested before totals,
    // so cell (3, 0) counts as a heading.
    for (int row = 0; row <= 3; ++row)
        for (int column = row == 0 ? 1 : 0; column <= 3; ++column)
            kit::well(table, cell(row, column),
                      row == 0 || column == 0   ? heading
                      : row == 3 || column == 3 ? total
                                                : count,
                      9);

    const TextStyle title = bold(21, blanc);
    kit::label(table, "Garçons", cell(0, 1), title);
    kit::label(table, "Filles", cell(0, 2), title);
    kit::label(table, "Total", cell(0, 3), title);
    kit::label(table, "Total", cell(3, 0), title);
    for (int row = 1; row <= 2; ++row)
        table.addText(numerote("etiquette", row), cell(row, 0).grown(-2), title);
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            table.addText(numerote("a", 10 * row + column), cell(row, column), bold(32));
    return table;
}

} // namespace pof
