#pragma once

#include "common/Color.h"
#include "scene/Piece.h"

// The looks of a tick box (`kit::tickBox`). Whether it is ticked is for its exercise to remember.
namespace pof {

/// Unticked, at once.
void initCaseCoche(Piece& box);
void coche(Piece& box, Color couleur);
void decoche(Piece& box);

} // namespace pof
