#pragma once

#include "scene/Piece.h"

namespace pof {

/// The empty two-way table of a class, centred on its origin, 440 by 240 before it is scaled to `width`.
/// Its rows are named in `etiquette1` and `etiquette2`; its columns are the boys and the girls.
/// The cell of row r and column c is the field `a`rc, where 3 stands for the totals.
Piece& supportTableau(Piece& parent, std::string name, Point centre, double width);

} // namespace pof
