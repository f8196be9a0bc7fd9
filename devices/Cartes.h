#pragma once

#include "assets/Plateau.h"
#include "common/CodeCarte.h"

namespace pof {

/// A hand of cards in a `Cartes4`, a `Cartes6` or a `supportCartes`. A press on any card shuffles the hand
/// face down and turns one card up; the next press turns the others up.
class Cartes : Plateau {
public:
    explicit Cartes(const Plateau& plateau) : Plateau(plateau) {}

    /// Deals one card face up into each slot, in place of any earlier hand.
    void setCartes(Piece& main, const std::vector<CodeCarte>& codes);
    /// A draw under way jumps to its result, and the cards take no press until they are set up again.
    void desactiveCartes(Piece& main);

private:
    void armeTirage(Piece& main);
    void tire1Carte(Piece& main);
    void montre1Carte(Piece& main);
    void retourneLesAutres(Piece& main);
    void flipCarte(Piece& carte);
};

} // namespace pof
