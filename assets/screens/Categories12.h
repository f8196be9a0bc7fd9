#pragma once

#include "common/Categorie12.h"
#include "scene/Piece.h"

// What the menu and the screen of exercise 12 show of each category.
namespace pof {

struct FicheCategorie {
    const char* nom;
    /// Comes before the number of the example.
    const char* prefixe;
    /// How to play with the device.
    const char* consigne;
    /// The experiment that the statements are about.
    const char* experience;
};

const FicheCategorie& ficheCategorie(Categorie12 categorie);

/// The picture of a category, within a square of side `taille`.
void imageCategorie(Piece& parent, Categorie12 categorie, Point centre, double taille);

} // namespace pof
