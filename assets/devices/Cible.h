#pragma once

#include "scene/Piece.h"

namespace pof {

/// The board of target 1 to 4, about 96 in radius.
void dessineCible(Piece& piece, int numero);
/// A dart with its tip on the origin. Its child `pointe` shows frame 1 in flight and 2 once stuck.
void dessineFlechette(Piece& piece);

/// A target on its stand, whose frames 1 to 4 are the four boards, with the dart `flechette`.
/// At scale 1 it takes 100 units around `centre`, and 180 below it.
Piece& supportCible(Piece& parent, std::string name, Point centre, double echelle);

} // namespace pof
