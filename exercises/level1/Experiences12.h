#pragma once

#include "banks/Issue.h"
#include "common/Categorie12.h"
#include "devices/Dispositifs.h"

namespace pof {

/// Sets up the device of each example of exercise 12 in its piece `Exo12`.
class Experiences12 : private Plateau {
public:
    Experiences12(const Plateau& plateau, Dispositifs& dispositifs)
        : Plateau(plateau), dispositifs(dispositifs) {}

    /// Shows the category's frame afresh. The device on display goes, with all that it was doing.
    void ouvre(Piece& exercice, Categorie12 categorie);
    /// Sets the device of the open category up for an example.
    void setExemple(Piece& exercice, int numExemple, const Issues& issues);

private:
    Piece& pose(Piece& exercice, const std::string& asset);
    Piece& poseBoite(Piece& exercice);
    void setExempleDe12(Piece& exercice, const Issues& issues);
    void setExempleCartes12(Piece& exercice, const Issues& issues);

    Dispositifs& dispositifs;
    /// The box or the hand of cards, which each example replaces.
    PieceRef objet;
    PieceRef btCartes;
};

} // namespace pof
