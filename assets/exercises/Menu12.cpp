/*
 * Draws the menu of exercise 12 and registers it under the name `Menu12`. A panel takes its texts
 * from the exercise's record, then each category gets a tile on a grid of two rows of four. The
 * last place of the grid is kept for two pieces that share it, the explanation of the stars and
 * the button that erases the answers.
 */
#include "assets/Families.h"
#include "assets/kit/Kit.h"
#include "assets/screens/Catalogue.h"
#include "assets/screens/Categories12.h"
#include "assets/screens/Pictogrammes.h"

namespace pof {
namespace {

using namespace theme;

constexpr Rect tuile = Rect::centred(198, 184);

/// Two rows of four places, counted from 0.
Point place(int rang) {
    // Steps of 211 and 197 leave 13 units between tiles of 198 by 184. Rank 5 is in row 1, column
    // 1, at (-105.5, 155).
    const int ligne = rang / 4;
    return {(rang % 4 - 1.5) * 211, -42.0 + 197 * ligne};
}

void boutonCategorie(Piece& menu, Categorie12 categorie) {
    // Categories are numbered from 1 and places from 0. A category numbered 8 would fall on place
    // 7, which `alerteScore` uses.
    Piece& p = menu.add(numerote("cat", numero(categorie)), place(numero(categorie) - 1)).setBox(tuile);
    kit::keycap(p, tuile, vert.lighter(0.86), 22);
    imageCategorie(p, categorie, {0, -36}, 92);
    kit::label(p, ficheCategorie(categorie).nom, Rect::centred(180, 34, {0, 28}), bold(26));
    kit::stars(p, "stars", {-28, 61}, nbExemples12, 27, 28);
    p.addText("nbq", {34, 46, 54, 30}, bold(22, softInk));
}

/// The last place explains the stars, `legende`, until there is some progress to erase, `alerteScore`.
void alerteScore(Piece& menu) {
    Piece& legende = menu.add("legende", place(7));
    kit::stars(legende, {}, {0, -44}, 1, 48, 0);
    kit::label(legende, "Gagne une étoile à chaque bonne réponse !", Rect::centred(190, 90, {0, 32}),
               text(21, softInk));

    Piece& p = menu.add("alerteScore", place(7));
    kit::well(p, tuile, mist, 22);
    kit::label(p, "Pour tout recommencer, efface tes réponses.", Rect::centred(186, 106, {0, -32}), text(20));
    kit::button(p, "btEffacer", Rect::centred(170, 54, {0, 52}), blanc, "Effacer", kit::Icon::Redo);
}

void menu12(Piece& p) {
    const FicheExercice& fiche = ficheExercice(12);
    kit::panel(p, p.setBox(Rect::centred(880, 540)).box(), blanc, 30);
    pictogramme(p, 12, {-360, -202}, 100);
    kit::label(p, fiche.presentation, {-288, -256, 700, 66}, text(24).left());
    kit::label(p, fiche.consigne, {-288, -188, 700, 38}, bold(26, deep(vert)).left());
    for (const Categorie12 categorie : categories12)
        boutonCategorie(p, categorie);
    alerteScore(p);
}

} // namespace

void addMenu12(Assets& assets) {
    assets.add("Menu12", menu12);
}

} // namespace pof
