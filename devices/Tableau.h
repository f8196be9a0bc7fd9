#pragma once

#include "scene/Piece.h"

#include <span>

namespace pof {

/// Fills a `supportTableau` with its two row labels and its four counts: the boys, then the girls,
/// of each row. Level 1 shows every total, level 2 only the grand total, level 3 none.
/// Returns the size of the class, shown or not.
int setTab4(Piece& tableau, std::span<const std::string> labels, std::span<const int> effectifs, int niveau);

} // namespace pof
