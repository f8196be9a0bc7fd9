/*
 * Keeps a row of slots that hold the bag's content, and animates pictures to match. Adding takes
 * the first empty slot, removing takes the last one of the colour, and counting reads the slots
 * alone. `vide` must come first, since it creates the slots; until then an added marble finds no
 * place.
 */
#include "exercises/level3/SacDeBilles.h"

namespace pof {

void SacDeBilles::vide(Piece& piece, int nbPlaces) {
    sac = piece;
    tweens.set(sac["devant"]).alpha(1);
    arrayBilles.clear();
    for (int rang = 1; rang <= nbPlaces; ++rang)
        arrayBilles.push_back({.image = sac[numerote("b0", rang)].setAlpha(0)});
}

void SacDeBilles::addBille32(CouleurBille couleur) {
    Place* place = recherchePlaceBille();
    if (!place)
        return;
    tweens.to(sac["devant"], 0.3s).alpha(0.15);
    // The slot is taken before the flight starts, so a quick second marble picks another one.
    place->couleur = couleur;

    Piece& bille = ajoute(sac, "Bille").setFrame(imageDe(couleur)).setPosition({180, -10}).setSize({60, 60});
    Piece& image = place->image;
    place->enVol = bille;
    tweens.to(bille, 0.4s).curve({0, -350}, image.position()).size(image.size()).then([this, &bille, &image] {
        // The slot's picture changes only on landing, so an earlier marble can fade out in its own
        // colour.
        tweens.set(image.setFrame(bille.frame())).alpha(1);
        bille.remove();
    });
}

void SacDeBilles::removeBille32(CouleurBille couleur) {
    Place* place = rechercheDerniereCouleur(couleur);
    if (!place)
        return;
    place->couleur.reset();
    // A marble that is leaving never lands, so it cannot fill the slot again.
    if (place->enVol.shown())
        tweens.to(place->enVol, 0.3s).alpha(0).remove();
    tweens.to(place->image, 0.3s).alpha(0);
}

SacDeBilles::Place* SacDeBilles::recherchePlaceBille() {
    const auto place = std::ranges::find_if(arrayBilles, [](const Place& p) { return !p.couleur; });
    return place == arrayBilles.end() ? nullptr : &*place;
}

SacDeBilles::Place* SacDeBilles::rechercheDerniereCouleur(CouleurBille couleur) {
    // An empty slot holds no value and so equals no colour.
    const auto place = std::ranges::find(arrayBilles.rbegin(), arrayBilles.rend(), couleur, &Place::couleur);
    return place == arrayBilles.rend() ? nullptr : &*place;
}

Billes SacDeBilles::compteCouleurs32() const {
    Billes billes;
    for (const Place& place : arrayBilles)
        if (place.couleur)
            ++billes[*place.couleur];
    return billes;
}

} // namespace pof
