#include "assets/Plateau.h"

namespace pof {

Tween& Plateau::entree(Piece& piece, Point depart, double arrivee, Seconds duree) const {
    piece.setPosition(depart).setAlpha(0);
    return tweens.to(piece, duree, Ease::BackOut).alpha(1).y(arrivee);
}

Tween& Plateau::entreeEnGrandissant(Piece& piece, Seconds duree) const {
    const Size taille = piece.size();
    piece.setSize(taille * 0.5).setAlpha(0);
    return tweens.to(piece, duree, Ease::BackOut).alpha(1).size(taille);
}

Tween& Plateau::exitClip(Piece& piece) const {
    return tweens.to(piece, 0.5s, Ease::BackIn).alpha(0).y(piece.y() - piece.height()).remove();
}

Tween& Plateau::exitClipBas(Piece& piece) const {
    return tweens.to(piece, 0.5s, Ease::BackIn).alpha(0).y(piece.y() + piece.height()).remove();
}

Tween& Plateau::exitEnReduisant(Piece& piece, Seconds duree) const {
    return tweens.to(piece, duree, Ease::BackIn).alpha(0).size(piece.size() * 0.5).remove();
}

} // namespace pof
