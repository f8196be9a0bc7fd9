#pragma once

#include "scene/Piece.h"

namespace pof {

/// The picture of an exercise, drawn from its device, within a square of side `taille`.
void pictogramme(Piece& parent, int numExo, Point centre, double taille);

} // namespace pof
