#include "ui/CaseCoche.h"

#include "common/Palette.h"
#include "scene/Stage.h"

namespace pof {
namespace {

/// The dark plate is for the colours that do not read on the white sheet, the grey of the rest among them.
double plaquePour(Color texte) {
    return contrast(texte, blanc) < 4.5 ? 1 : 0;
}

template <class Mouvement>
void versLeRepos(Piece& box, Color texte, Mouvement mouvement) {
    mouvement(box["plaque"]).alpha(plaquePour(texte));
    mouvement(box["fond"]).tint(0xE6E6E6);
    mouvement(box["val"]).tint(texte);
    mouvement(box["coche"]).size({11, 8}).alpha(0);
}

} // namespace

void initCaseCoche(Piece& box, Color texte) {
    versLeRepos(box, texte, [](Piece& piece) -> Tween& { return piece.stage().tweens.set(piece); });
}

void coche(Piece& box, Color couleur) {
    Tweens& tweens = box.stage().tweens;
    tweens.to(box["plaque"], 0.3s, Ease::BackOut).alpha(plaquePour(couleur));
    tweens.to(box["fond"], 0.3s, Ease::BackOut).tint(couleur);
    tweens.to(box["val"], 0.3s, Ease::BackOut).tint(couleur);
    tweens.to(box["coche"], 0.3s, Ease::BackOut).size({23.7, 18}).alpha(1);
}

void decoche(Piece& box, Color texte) {
    versLeRepos(box, texte, [](Piece& piece) -> Tween& { return piece.stage().tweens.to(piece, 0.3s); });
}

} // namespace pof
