/*
 * Entrances put the piece in its hidden starting state and then tween it to its final one; exits
 * tween it away and end by removing it.
 */
#include "assets/Plateau.h"

namespace pof {

Piece& Plateau::voile(std::string nom, Color couleur) const {
    const Rect fenetre{0, 0, largeurScene, hauteurScene};
    return stage.root().add(std::move(nom)).setBox(fenetre).setSolid().fill(rectangle(fenetre), couleur);
}

Tween& Plateau::entree(Piece& piece, Point depart, double arrivee, Seconds duree) const {
    piece.setPosition(depart).setAlpha(0);
    return tweens.to(piece, duree, Ease::BackOut).alpha(1).y(arrivee);
}

Tween& Plateau::entreeEnGrandissant(Piece& piece, Seconds duree) const {
    // The full size is read before the piece is halved, because it is the target of the tween.
    const Size taille = piece.size();
    piece.setSize(taille * 0.5).setAlpha(0);
    return tweens.to(piece, duree, Ease::BackOut).alpha(1).size(taille);
}

Piece& Plateau::descendDuHaut(const std::string& asset, double x) const {
    // On a stage 768 high the piece becomes 115.2 high, starts at -115.2 and comes down to 0.
    Piece& piece = affiche(asset).scaleToHeight(0.15 * hauteurScene);
    entree(piece, {x, -piece.height()}, 0);
    return piece;
}

void Plateau::remonte(Piece& piece) const {
    tweens.to(piece, 0.5s, Ease::BackIn).alpha(0).y(-piece.height()).remove();
}

Tween& Plateau::exitClip(Piece& piece) const {
    // Relative to where the piece stands: from y 200 with a height of 50, it ends at 150.
    return tweens.to(piece, 0.5s, Ease::BackIn).alpha(0).y(piece.y() - piece.height()).remove();
}

Tween& Plateau::exitClipBas(Piece& piece) const {
    return tweens.to(piece, 0.5s, Ease::BackIn).alpha(0).y(piece.y() + piece.height()).remove();
}

Tween& Plateau::exitEnReduisant(Piece& piece, Seconds duree) const {
    return tweens.to(piece, duree, Ease::BackIn).alpha(0).size(piece.size() * 0.5).remove();
}

} // namespace pof
