#pragma once

#include "common/Color.h"
#include "scene/Piece.h"

// The looks of a tick box (`kit::tickBox`). Whether it is ticked is for its exercise to remember.
namespace pof {

/// The grey of an unticked box's text.
inline constexpr Color texteAuRepos = 0x7D7E7F;

/// Unticked, at once.
void initCaseCoche(Piece& box, Color texte = texteAuRepos);
void coche(Piece& box, Color couleur);
void decoche(Piece& box, Color texte = texteAuRepos);

} // namespace pof
