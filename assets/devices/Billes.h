#pragma once

#include "common/Billes.h"
#include "scene/Piece.h"

namespace pof::motif {

Color teinteDe(CouleurBille couleur);

/// Makes the piece a marble about its origin: white on frame 1, coloured on the frames of `imageDe`.
Piece& bille(Piece& piece, double rayon);

} // namespace pof::motif

namespace pof {

/// The holder of `LigneBilles`: nine hidden marbles `b1` to `b9`, each in a box `pas` wide.
Piece& supportBilles(Piece& parent, std::string name, Point centre, double pas);

} // namespace pof
