#pragma once

#include "scene/Piece.h"

// A select box has the items `bt1`, `bt2`... and shows item k chosen on its frame k.
namespace pof {

/// Puts the box on its first item and lets the pupil choose another, for as long as the box lasts.
void initSelectBox(Piece& box, int nbItems);

/// The number of the chosen item.
inline int valSelectBox(const Piece& box) {
    return box.frame();
}

} // namespace pof
