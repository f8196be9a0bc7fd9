#pragma once

#include "common/CodeCarte.h"
#include "scene/Piece.h"

namespace pof::motif {

/// The two-headed jack, queen or king of a face card, around the origin. It leaves the indices their corners.
void courtFigure(Piece& piece, CodeCarte carte);

} // namespace pof::motif
