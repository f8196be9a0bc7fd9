#pragma once

#include "scene/Piece.h"

namespace pof {

/// The coins `piece1` to `piece3`, at that abscissa. Frame 1 of a coin is at rest and frames 2 to 9 are
/// its spin; its child `pile` is the side drawn, pile on frame 1 and face on frame 2. On frame
/// `pieceRetombee` the coin is only the edge under that side, so that no "?" shows through it.
void piecesDeMonnaie(Piece& parent, double x);

inline constexpr int pieceRetombee = 10;

} // namespace pof
