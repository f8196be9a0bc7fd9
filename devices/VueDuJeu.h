#pragma once

#include "assets/Plateau.h"

namespace pof {

/// Shows the whole deck while a deck button (`BtCartes12` or `supportBtCartes`) is held.
/// The view, `JeuDe32`, fills the window above everything else, wherever the button stands,
/// and changes the order of no other piece.
class VueDuJeu : Plateau {
public:
    explicit VueDuJeu(const Plateau& plateau) : Plateau(plateau) {}

    /// Arms the button, until its own `disarm`. Returns the number of cards that the view deals.
    int activeBtCartes(Piece& btCartes);

private:
    void afficheCartes12(Piece& btCartes);
    void deleteCartes12();

    PieceRef vue;
};

} // namespace pof
