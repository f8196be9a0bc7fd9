#pragma once

#include "scene/Piece.h"

// The two boxes that one item is drawn from, and their items. The assets:
// - `Jeton` and `LetA` to `LetZ`: 100 by 100, centred on their origin.
// - `Container`: a box of 240 by 240, to be scaled uniformly; its frame 1 is the urn, 2 the letter box.
namespace pof {

/// The walls of a box stand this far outside the area that its items fill.
inline constexpr double paroiBoite = 14;

/// An empty glass urn around `area`. Its origin is the top-left corner of that area.
Piece& supportUrne(Piece& parent, std::string name, const Rect& area);
/// An empty wooden letter box, in the same way.
Piece& supportLettres(Piece& parent, std::string name, const Rect& area);

/// Scales a box, with the items that it will hold, to that height and centres it on a point.
void centreBoite(Piece& boite, Point centre, double hauteur);

inline constexpr int frameUrne = 1;
inline constexpr int frameLettres = 2;

} // namespace pof

namespace pof::motif {

/// Draws a blank token into an empty piece: the tintable `fond`, and the label `val` on its `pastille`.
void token(Piece& piece);
/// Gives a token its colour and its label, which may be empty.
Piece& markToken(Piece& token, const std::string& label, Color color);

/// Draws the wooden tile of a capital letter, with its points, into an empty piece.
void tile(Piece& piece, char letter);

} // namespace pof::motif
