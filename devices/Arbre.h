#pragma once

#include "scene/Piece.h"

namespace pof {

/// Draws a white tree diagram as the new child `arbre` of `exercice`, centred on its child `cible` and fitted
/// to `boite` less a margin. It has b1 branches, then b2 from each, then b3 from each unless b3 is 0.
/// The dots of the leaves are its children `feuille1`, `feuille2`..., from the top.
/// An earlier tree stays until the caller removes it.
Piece& traceArbre(Piece& exercice, int b1, int b2, int b3, Size boite);

} // namespace pof
