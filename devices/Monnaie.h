#pragma once

#include "assets/Plateau.h"

namespace pof {

/// One to three coins, which a press on any of them tosses together. The result is only shown.
class Monnaie : private Plateau {
public:
    explicit Monnaie(const Plateau& plateau) : Plateau(plateau) {}

    /// Lays out and arms the first `nbPieces` coins that `piecesDeMonnaie` put in `support`, and hides
    /// the others. A spin under way goes on, and lands the new coins. It ends if the coins are removed.
    void initPiece12(Piece& support, int nbPieces);

private:
    void lancerPiece12();
    void playPiece();
    void finLancePiece();

    std::vector<PieceRef> enJeu;
    int compteur = 0;
};

} // namespace pof
