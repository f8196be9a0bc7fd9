// The home screen: background, title, level buttons, bottom bar and the three level menus.

#include "assets/Families.h"
#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"
#include "assets/screens/Catalogue.h"
#include "assets/screens/Pictogrammes.h"
#include "scene/Stage.h"

namespace pof {
namespace {

using namespace theme;
using kit::Icon;

/// Drawn at the size of the window, so that stretching it deforms nothing.
void fondMenu(Piece& p) {
    // The origin is the middle of the window, so places given as fractions run from -0.5 to 0.5 in
    // both directions.
    const Size scene = p.stage().size;
    const Rect ciel = Rect::centred(scene.w, scene.h);
    p.setBox(ciel).setSolid().fill(rectangle(ciel.grown(2)), vertical(ciel, {sky, 0xEAF7FD}));

    const Color pale = blanc.withAlpha(0.5);
    const Color creux = sky.withAlpha(0.75);
    // Places follow both the width and the height, but sizes follow the height alone, so a wider
    // window spreads the motifs apart without distorting them. The shapes are about 100 units
    // across, hence the division: a size of 0.22 in a window 800 high gives a scale of 1.76, or
    // 176 across.
    const auto pose = [&](const Path& forme, Point place, double taille, double angle, Color couleur) {
        p.fill(forme.placed({place.x * scene.w, place.y * scene.h}, taille * scene.h / 100, angle), couleur);
    };
    const auto de = [&](int valeur, Point place, double taille, double angle) {
        pose(rectangle(Rect::centred(100, 100), 20), place, taille, angle, pale);
        // The side passed to the pips must match the 100 of the square above, as both go through
        // the same placement.
        pose(motif::pips(valeur, 100), place, taille, angle, creux);
    };
    const auto monnaie = [&](Point place, double taille) {
        pose(disc({}, 50), place, taille, 0, pale);
        pose(kit::starOutline({0, 2}, 30), place, taille, 12, creux);
    };
    de(5, {-0.44, -0.2}, 0.22, -16);
    de(3, {0.43, 0.36}, 0.26, 14);
    monnaie({0.45, -0.17}, 0.2);
    monnaie({-0.3, 0.46}, 0.2);
    pose(motif::suit(Enseigne::Pique), {-0.45, 0.2}, 0.16, 14, pale);
    pose(motif::suit(Enseigne::Coeur), {0.3, -0.42}, 0.14, 16, pale);
    pose(motif::suit(Enseigne::Trefle), {-0.22, -0.44}, 0.13, -12, pale);
    pose(motif::suit(Enseigne::Carreau), {0.17, 0.3}, 0.13, -14, pale);
}

void titre(Piece& p) {
    p.setBox(Rect::centred(840, 170));
    // Each coin is drawn at the origin of a piece of its own, so that the rotation turns it about
    // its centre and not about the middle of the title.
    motif::coin(p.add({}, {-352, -16}).setRotation(-14), {}, 58, motif::Side::Pile);
    motif::coin(p.add({}, {352, -16}).setRotation(14), {}, 58, motif::Side::Face);
    const Rect mots = Rect::centred(580, 120, {0, -20});
    // The white copy, 5 lower, must come first: it forms a light edge under the ink letters.
    kit::label(p, "Pile ou Face", mots.moved({0, 5}), bold(90, blanc));
    kit::label(p, "Pile ou Face", mots, bold(90));
    kit::label(p, "Mes premières probabilités", Rect::centred(580, 40, {0, 60}), text(31, softInk));
}

void icone(Piece& p) {
    // The box starts at the origin here instead of being centred on it, so the coins below are
    // placed from the top left corner. The second coin overlaps the first and must stay last to be
    // in front.
    p.setBox({0, 0, 128, 128}).fill(rectangle(p.box(), 28), vertical(p.box(), {bleu, 0x3FA9DC}));
    motif::coin(p, {47, 47}, 36, motif::Side::Pile);
    motif::coin(p, {78, 78}, 40, motif::Side::Face);
}

void menuP(Piece& p) {
    p.setBox(Rect::centred(831, 200));
    for (int niveau = 1; niveau <= nbNiveaux; ++niveau) {
        const Color couleur = levelColor(niveau);
        Piece& bouton = p.add(numerote("bt0", niveau)).setBox(Rect::centred(231, 200));
        bouton.fillBlurred(rectangle(bouton.box().moved({0, 6}), 30), ink.withAlpha(0.25), 12);
        kit::keycap(bouton, bouton.box(), couleur, 30);
        // The die shows the number of the level, and tilts by -8, 0 or 8 degrees from the first
        // level to the third.
        motif::dieFace(bouton.add({}, {0, -42}).setRotation(8 * (niveau - 2)), {}, 80, niveau);
        kit::label(bouton, numerote("Niveau ", niveau), Rect::centred(210, 44, {0, 28}),
                   bold(38, textOn(couleur)));
        kit::label(bouton, deviseDuNiveau(niveau), Rect::centred(210, 30, {0, 65}),
                   text(24, textOn(couleur)));
    }
}

void menuB(Piece& p) {
    p.setBox(Rect::centred(560, 100));
    kit::button(p, "btAbout", Rect::centred(250, 62, {-138, 0}), blanc, "À propos", Icon::Info);
    kit::button(p, "btPlus", Rect::centred(250, 62, {138, 0}), blanc, "Nos applis", Icon::Apps);
}

// The tens of an exercise number are its level and the units its rank: 23 gives a tile named
// `bt23`, in the colour of level 2, with a 3 in its corner disc. The disc and its digit are drawn
// after the keycap, which would otherwise cover them.
void tuileExercice(Piece& menu, int numExo, Point centre) {
    Piece& tuile = menu.add(numerote("bt", numExo), centre).setBox(Rect::centred(276, 190));
    kit::keycap(tuile, tuile.box(), levelColor(numExo / 10).lighter(0.88), 22);
    pictogramme(tuile, numExo, {0, -25}, 112);
    kit::label(tuile, ficheExercice(numExo).titre, Rect::centred(260, 34, {0, 58}), bold(23));
    tuile.fill(disc({-108, -65}, 18), levelColor(numExo / 10));
    kit::label(tuile, std::to_string(numExo % 10), Rect::centred(36, 36, {-108, -65}),
               bold(23, textOn(levelColor(numExo / 10))));
}

void menuNiveau(Piece& p, int niveau) {
    const Color couleur = levelColor(niveau);
    p.setBox(Rect::centred(908, 522));
    kit::panel(p, p.box(), blanc, 30);
    kit::well(p, {-442, -249, 884, 74}, couleur, 20);
    // The box starts at -260, clear of the back button, which ends at -275, and stops at 260 to
    // keep the heading centred in the menu.
    kit::label(p, numerote("Niveau ", niveau) + " : " + deviseDuNiveau(niveau), {-260, -249, 520, 74},
               bold(36, textOn(couleur)));
    kit::button(p, "btBack", {-431, -239, 156, 55}, blanc, "Retour", Icon::Back);
    // Three tiles fill the upper row, at x = -294, 0 and 294, and two the lower one, at -147 and
    // 147. Tiles are 276 wide, which leaves gaps of 18. The layout is made for five exercises: a
    // sixth would land at 441 and stick out of the panel.
    for (int rang = 1; rang <= exercicesParNiveau; ++rang)
        tuileExercice(p, 10 * niveau + rang,
                      rang <= 3 ? Point{(rang - 2) * 294.0, -62} : Point{(rang - 4.5) * 294, 145});
}

} // namespace

void addAccueil(Assets& assets) {
    assets.add("FondMenu", fondMenu);
    assets.add("Titre", titre);
    assets.add("Icone", icone);
    assets.add("MenuP", menuP);
    assets.add("MenuB", menuB);
    // The level is captured by value, so each of the builders `Menu01` to `Menu03` keeps its own
    // number even if it runs after the loop has ended.
    for (int niveau = 1; niveau <= nbNiveaux; ++niveau)
        assets.add(numerote("Menu0", niveau), [niveau](Piece& p) { menuNiveau(p, niveau); });
}

} // namespace pof
