#include "ui/CaseCoche.h"

#include "common/Palette.h"
#include "scene/Stage.h"

namespace pof {
namespace {

template <class Mouvement>
void versLeRepos(Piece& box, Mouvement mouvement) {
    mouvement(box["plaque"]).alpha(0);
    mouvement(box["fond"]).tint(0xE6E6E6);
    mouvement(box["val"]).tint(0x7D7E7F);
    mouvement(box["coche"]).size({11, 8}).alpha(0);
}

} // namespace

void initCaseCoche(Piece& box) {
    versLeRepos(box, [](Piece& piece) -> Tween& { return piece.stage().tweens.set(piece); });
}

void coche(Piece& box, Color couleur) {
    Tweens& tweens = box.stage().tweens;
    // The dark plate is for the colours that do not read on the white sheet.
    tweens.to(box["plaque"], 0.3s, Ease::BackOut).alpha(contrast(couleur, blanc) < 4.5 ? 1 : 0);
    tweens.to(box["fond"], 0.3s, Ease::BackOut).tint(couleur);
    tweens.to(box["val"], 0.3s, Ease::BackOut).tint(couleur);
    tweens.to(box["coche"], 0.3s, Ease::BackOut).size({23.7, 18}).alpha(1);
}

void decoche(Piece& box) {
    versLeRepos(box, [](Piece& piece) -> Tween& { return piece.stage().tweens.to(piece, 0.3s); });
}

} // namespace pof
