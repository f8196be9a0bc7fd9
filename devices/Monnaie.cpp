#include "devices/Monnaie.h"

namespace pof {

void Monnaie::initPiece12(Piece& support, int nbPieces) {
    constexpr std::array<std::array<double, 3>, 3> ordonnees{{{10}, {-72, 85}, {-86, 65, 216}}};
    enJeu.clear();
    for (int i = 0; i < 3; ++i) {
        Piece& piece = support[numerote("piece", i + 1)].setFrame(1).setVisible(i < nbPieces);
        piece.scaleToHeight(nbPieces == 1 ? 180 : 140).setY(ordonnees.at(nbPieces - 1).at(i));
        tweens.set(piece["pile"].setFrame(1)).scale(0.5).alpha(0);
        if (piece.visible())
            enJeu.emplace_back(piece);
    }
    finLancePiece();
}

void Monnaie::lancerPiece12() {
    compteur = 1;
    for (Piece& piece : enJeu)
        tweens.set(piece.disarm()["pile"]).alpha(0);
    enJeu.front()->onTick([this] { playPiece(); });
    playSound(Son::Piece);
}

void Monnaie::playPiece() {
    ++compteur;
    for (Piece& piece : enJeu)
        piece.setFrame(std::max(compteur % 10, 1));
    if (compteur < 20)
        return;
    enJeu.front()->stopTick();
    for (Piece& piece : enJeu) {
        Piece& cote = piece["pile"].setFrame(hasard.entier(1, 2));
        tweens.to(cote, 0.3s, Ease::BackOut).alpha(1).scale(1).then([this] { finLancePiece(); });
    }
}

void Monnaie::finLancePiece() {
    for (Piece& piece : enJeu)
        piece.onPress([this] { lancerPiece12(); });
}

} // namespace pof
