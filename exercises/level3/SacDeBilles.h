#pragma once

#include "assets/Plateau.h"
#include "common/Billes.h"

namespace pof {

/// The bag of exercise 32. A marble counts, or stops counting, at once: the pictures only follow.
class SacDeBilles : Plateau {
public:
    explicit SacDeBilles(const Plateau& plateau) : Plateau(plateau) {}

    /// Takes over a `sac` piece, and makes it an empty, closed bag of that many slots.
    void vide(Piece& piece, int nbPlaces);
    /// Throws a marble into the bag, unless it is full.
    void addBille32(CouleurBille couleur);
    /// Takes a marble of that colour out, if there is one.
    void removeBille32(CouleurBille couleur);
    Billes compteCouleurs32() const;

private:
    struct Place {
        std::optional<CouleurBille> couleur;
        PieceRef image;
        PieceRef enVol; ///< The marble on its way to the slot, if it is still shown.
    };

    /// The lowest empty slot, and the highest one that holds a colour; null if there is none.
    Place* recherchePlaceBille();
    Place* rechercheDerniereCouleur(CouleurBille couleur);

    PieceRef sac;
    std::vector<Place> arrayBilles;
};

} // namespace pof
