/*
 * Writes four counts into a two-row table and derives the row, column and grand totals from them,
 * so the totals always agree with the cells. The spans are not checked: labels needs two entries
 * and effectifs four.
 */
#include "devices/Tableau.h"

#include "scene/TextField.h"

namespace pof {

int setTab4(Piece& tableau, std::span<const std::string> labels, std::span<const int> effectifs, int niveau) {
    const auto ecrit = [&tableau](std::string_view cellule, int nombre, bool montre = true) {
        // A total that the level hides appears as a question mark.
        tableau.field(cellule).setText(montre ? std::to_string(nombre) : "?");
    };
    const int a11 = effectifs[0], a12 = effectifs[1], a21 = effectifs[2], a22 = effectifs[3];

    tableau.field("etiquette1").setText(labels[0]);
    tableau.field("etiquette2").setText(labels[1]);
    ecrit("a11", a11);
    ecrit("a12", a12);
    ecrit("a21", a21);
    ecrit("a22", a22);
    ecrit("a13", a11 + a12, niveau == 1);
    ecrit("a23", a21 + a22, niveau == 1);
    ecrit("a31", a11 + a21, niveau == 1);
    ecrit("a32", a12 + a22, niveau == 1);
    const int classe = a11 + a12 + a21 + a22;
    ecrit("a33", classe, niveau <= 2);
    return classe;
}

} // namespace pof
