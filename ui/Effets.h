#pragma once

#include "scene/Piece.h"

// Small effects that several exercises give to their pieces.
namespace pof {

void setShadow(Piece& piece, Color couleur, double angle);

/// From now on, the button grows while the pointer is over it, and comes back to its present size after.
/// Disarming `Touch::HoverIn` alone lets a grown button shrink one last time.
void armeGrowBt(Piece& bouton);

} // namespace pof
