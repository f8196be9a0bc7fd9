#pragma once

#include "scene/Piece.h"

namespace pof {

/// The coins `piece1` to `piece3`, in a column at that abscissa. Frame 1 of a coin is at rest and frames
/// 2 to 9 are its spin; its child `pile` is the side drawn, pile on frame 1 and face on frame 2.
void piecesDeMonnaie(Piece& parent, double x);

} // namespace pof
