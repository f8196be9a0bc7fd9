/*
 * Supplies the wording and the picture of each category of exercise 12. The texts come from a
 * constant table indexed by the category's number, while the picture is assembled from the shared
 * motifs and devices, shrunk to fit. Pictures are composed in units where 100 is the full side,
 * and a single scale on their parent piece brings them to the size asked for.
 */
#include "assets/screens/Categories12.h"

#include "assets/devices/Boites.h"
#include "assets/devices/Cartes.h"
#include "assets/devices/Cible.h"
#include "assets/kit/Motifs.h"
#include "common/Palette.h"

namespace pof {
namespace {

// The scale belongs to a piece of the token's own, so the centre is still given in the units of
// the picture.
void jeton(Piece& p, Point centre, Color couleur) {
    Piece& jeton = p.add({}, centre).setScale(0.4);
    motif::token(jeton);
    motif::markToken(jeton, "", couleur);
}

} // namespace

const FicheCategorie& ficheCategorie(Categorie12 categorie) {
    // Rows must follow the numbering of `numero`, which starts at 1. The length comes from
    // categories12, so a category added there without a row here would get null pointers for its
    // texts.
    static constexpr std::array<FicheCategorie, categories12.size()> fiches{{
        {"Dé", "EXEMPLE N°", "Touche le dé pour le lancer.", "Je lance ce dé équilibré."},
        {"Pièces", "EXEMPLE N°", "Touche une pièce pour jouer.",
         "Je joue à pile ou face. Rien n'est truqué."},
        {"Roue", "ROUE N°", "Touche la roue pour la faire tourner.",
         "Je fais tourner cette roue équilibrée."},
        {"Cible", "CIBLE N°", "Touche la cible pour lancer la fléchette.",
         "Ma fléchette touche la cible au hasard."},
        {"Urne", "URNE N°", "Touche l'urne pour tirer un jeton.", "Je tire un de ces jetons au hasard."},
        {"Lettres", "TIRAGE N°", "Touche la boîte pour tirer une lettre.",
         "Je tire une de ces lettres au hasard."},
        {"Cartes", "TIRAGE N°", "Touche les cartes pour en tirer une.",
         "Je tire une de ces cartes au hasard."},
    }};
    return fiches.at(numero(categorie) - 1);
}

void imageCategorie(Piece& parent, Categorie12 categorie, Point centre, double taille) {
    // A size of 50 gives a scale of 0.5, which applies to all that is drawn below.
    Piece& p = parent.add({}, centre).setScale(taille / 100);
    switch (categorie) {
    case Categorie12::De: motif::die(p, {}, 96); break;
    case Categorie12::Pieces:
        motif::coin(p, {-18, -16}, 32, motif::Side::Pile);
        motif::coin(p, {17, 15}, 34, motif::Side::Face);
        break;
    // The pointer rises to 1.12 times the radius, so the wheel sits 3 lower to balance it: the
    // picture runs from about -48.5 to 49.
    case Categorie12::Roue: motif::wheel(p, {0, 3}, 46, {rouge, bleu, vert, jaune, violet}); break;
    case Categorie12::Cible:
        dessineCible(p.add().setScale(0.49), 2);
        dessineFlechette(p.add().setRotation(-135).setScale(1.2));
        break;
    // The support comes first so that the tokens lie over it, two side by side and a third above
    // them.
    case Categorie12::Urne:
        supportUrne(p.add().setScale(0.7), {}, Rect::centred(112, 108));
        jeton(p, {-20, 24}, rouge);
        jeton(p, {20, 24}, bleu);
        jeton(p, {0, -11}, jaune);
        break;
    case Categorie12::Lettres:
        // Apart enough that neither tile hides the points of the other.
        motif::tile(p.add({}, {-24, -22}).setScale(0.5).setRotation(-9), 'A');
        motif::tile(p.add({}, {24, 22}).setScale(0.5).setRotation(7), 'B');
        break;
    case Categorie12::Cartes:
        // The cards lean in opposite directions like a held hand, and the second one overlaps the
        // first.
        motif::card(p, "PA", {-17, -2}, 0.56).setRotation(-13);
        motif::card(p, "CA", {17, 3}, 0.56).setRotation(11);
        break;
    }
}

} // namespace pof
