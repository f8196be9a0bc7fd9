#include "assets/Families.h"
#include "assets/devices/Boites.h"
#include "assets/devices/Cartes.h"
#include "assets/devices/Des.h"
#include "assets/devices/Roue.h"
#include "assets/devices/Tableau.h"
#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;

/// The device stands on the left of the card, the words on its right.
constexpr Point centreDispositif{-286, -12};
constexpr Rect ligneDeTexte(double y, double hauteur) {
    return {-68, y, 552, hauteur};
}

void jeuDeCartes(Piece& p) {
    for (int carte = -2; carte <= 2; ++carte) {
        const double angle = 9 * carte;
        motif::cardBack(p.add({}, Point{-364, 120} + Point::polar(136, angle)).setRotation(angle));
    }
    supportBtCartes(p, "btCartes", {-170, centreDispositif.y}, 124);
}

void deEtPatron(Piece& p) {
    supportDe(p, "cible", centreDispositif + Point{-100, 26}, 92);
    supportPatron(p, "patron", centreDispositif + Point{100, 0}, 58);
}

/// Enlarges a box to the height of the card, and centres it in the device's place.
void placeBoite(Piece& boite) {
    centreBoite(boite, centreDispositif, 242);
}

struct Page {
    std::string experience;
    std::string consigne;
    Piece::Builder dispositif;
};

/// Frames 2 to 7.
std::vector<Page> pages(Size urne) {
    return {{"On fait tourner cette roue équilibrée.", "Touche la roue pour la faire tourner.",
             [](Piece& p) { supportRoue(p, "roue", centreDispositif, 248); }},
            {"On lance ce dé équilibré, dont voici le patron.", "Touche le dé pour le relancer.", deEtPatron},
            {"On tire une lettre au hasard dans cette boîte.",
             "Touche la boîte pour tirer une lettre ou la remettre.",
             [](Piece& p) {
                 placeBoite(supportLettres(p, "lettres", {0, 0, 190, 190}));
             }},
            {"On choisit un élève au hasard dans cette classe.", "Le tableau donne le nombre d'élèves.",
             [](Piece& p) { supportTableau(p, "tableau", centreDispositif, 396); }},
            {"On tire une carte au hasard dans un jeu de 32 cartes.",
             "Reste appuyé sur le bouton pour voir les 32 cartes.", jeuDeCartes},
            {"On tire un jeton au hasard dans cette urne.",
             "Touche l'urne pour tirer un jeton ou le remettre.", [urne](Piece& p) {
                 placeBoite(supportUrne(p, "urne", {0, 0, urne.w, urne.h}));
             }}};
}

void exo(Piece& p, const std::string& question, Color couleur, Size urne) {
    p.setBox(Rect::centred(1020, 240));
    // The card rises a little out of the box, into the empty margin of the top bar.
    kit::panel(p, {-500, -144, 1000, 264});
    int frame = 1;
    for (const Page& page : pages(urne))
        p.onFrames(++frame, [=](Piece& c) {
            const Rect evenement = ligneDeTexte(-48, 108);
            kit::well(c, evenement, couleur.lighter(0.85));
            page.dispositif(c);
            kit::label(c, page.experience, ligneDeTexte(-130, 36), text(22));
            kit::label(c, question, ligneDeTexte(-94, 36), bold(21, deep(couleur)));
            c.addText("val", evenement.grown(-16), bold(28));
            c.addText("consigne", ligneDeTexte(72, 32), text(20, softInk), page.consigne);
        });
}

/// It takes the place of the keys, under the answer.
void correc23(Piece& p) {
    p.setBox({-480, -322, 960, 322});
    const Rect carte{-470, -202, 940, 196};
    p.onFrames(1, [=](Piece& c) { kit::bravoCard(c, carte, 20); });
    p.onFrames(2, [=](Piece& c) { c.addText("val2", kit::correctionCard(c, carte, false, 20), text(26)); });
}

/// "La bonne réponse est", then the fraction, which the exercise fits to its terms.
void bonneReponse(Piece& p, const Rect& place) {
    const Point barre{place.centre().x + 130, -323};
    const TextStyle style = bold(38, deep(vert));
    kit::label(p, "La bonne réponse est", {barre.x - 516, barre.y - 22, 500, 44}, bold(34).right());
    p.addText("num", {barre.x, barre.y - 57, 60, 66}, style);
    p.addText("deno", {barre.x, barre.y - 9, 60, 66}, style);
    p.add("barre", barre).setBox({0, -2, 60, 4}).fill(rectangle({0, -2, 60, 4}), style.color);
    p.addText("val1", {barre.x, barre.y - 22, 20, 44}, style, ".");
}

/// It leaves its left end to the answer, which slides there. Its units are 1.3 times finer than the keypad's,
/// whose line of messages it leaves empty.
void correc33(Piece& p) {
    p.setBox({-624, -465.4, 1248, 465.4});
    const Rect carte{-354, -382, 965, 374};
    p.onFrames(1, [=](Piece& c) { kit::bravoCard(c, carte, 28); });
    p.onFrames(2, [=](Piece& c) {
        const Rect place = kit::correctionCard(c, carte, false, 26);
        bonneReponse(c, place);
        c.addText("val2", {place.x + 16, -272, place.w - 32, place.bottom() + 268}, text(31));
    });
}

} // namespace

void addExo23Et33(Assets& assets) {
    assets.add("Exo23", [](Piece& p) {
        exo(p, "Combien de chances cet événement a-t-il de se réaliser ?", levelColor(2), {260, 200});
    });
    assets.add("Exo33", [](Piece& p) {
        exo(p, "Quelle est la probabilité de cet événement ?", levelColor(3), {190, 190});
    });
    assets.add("Correc23", correc23);
    assets.add("Correc33", correc33);
}

} // namespace pof
