#include "ui/Effets.h"

#include "scene/Stage.h"

namespace pof {

void setShadow(Piece& piece, Color couleur, double angle) {
    piece.setShadow({.color = couleur.withAlpha(0.8), .blur = 6, .distance = 5, .angle = angle});
}

// Both moves aim at sizes fixed here, so that passing quickly over a button never wears it down.
void armeGrowBt(Piece& bouton) {
    const auto vers = [&bouton](Size taille) {
        bouton.stage().tweens.to(bouton, 0.3s, Ease::BackOut).size(taille).alpha(1);
    };
    const auto shrinkBt = [&bouton, vers, repos = bouton.size()] {
        bouton.disarm(Touch::HoverOut);
        vers(repos);
    };
    const auto growBt = [&bouton, vers, shrinkBt, repos = bouton.size()] {
        bouton.on(Touch::HoverOut, shrinkBt);
        vers(repos * 1.08);
    };
    bouton.on(Touch::HoverIn, growBt);
}

} // namespace pof
