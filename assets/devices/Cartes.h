#pragma once

#include "common/CodeCarte.h"
#include "scene/Piece.h"

// The 32-card deck. The assets:
// - one picture for each card, named by its code, of `motif::cardSize`, its origin at its top-left corner;
// - `Cartes4` (280 by 373.65) and `Cartes6` (340 by 298): holders for a hand, centred on their origin;
// - `BtCartes12`: the deck button, 80 by 80, centred on its origin;
// - `JeuDe32`: the view of the whole deck, centred on its origin.
namespace pof {

/// A holder for six cards in two rows, as `Cartes6`, scaled to `width`. Its slots are `carte1` to `carte6`.
Piece& supportCartes(Piece& parent, std::string name, Point centre, double width);

/// A square deck button, as `BtCartes12`. It has no words: where there is room, put `consigneBtCartes` by it.
Piece& supportBtCartes(Piece& parent, std::string name, Point centre, double side);
inline constexpr const char* consigneBtCartes = "Reste appuyé pour voir les 32 cartes.";

} // namespace pof

namespace pof::motif {

inline constexpr Size cardSize{100, 140};

/// Adds the picture of a card, named by its code and centred on its origin.
Piece& card(Piece& parent, CodeCarte carte, Point centre, double scale = 1);
/// Draws the back of a card around the origin.
void cardBack(Piece& piece);

} // namespace pof::motif
