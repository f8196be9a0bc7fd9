#include "devices/Monnaie.h"

#include "assets/devices/Monnaie.h"

namespace pof {

void Monnaie::initPiece12(Piece& support, int nbPieces) {
    // About the middle of the coins: one, two in a column, or three in a triangle that leaves the lower
    // corners of the panel to the legend. No layout moves that middle, hidden coins included.
    constexpr std::array<std::array<Point, 3>, 3> places{
        {{{{0, 10}, {0, 10}, {0, 10}}}, {{{0, -72}, {0, 85}, {0, 85}}}, {{{-82, -60}, {82, -60}, {0, 88}}}}};
    double milieu = 0;
    for (int i = 1; i <= 3; ++i)
        milieu += support[numerote("piece", i)].x() / 3;
    enJeu.clear();
    for (int i = 0; i < 3; ++i) {
        Piece& piece = support[numerote("piece", i + 1)].setFrame(1).setVisible(i < nbPieces);
        piece.scaleToHeight(nbPieces == 1 ? 180 : 140)
            .setPosition(places.at(nbPieces - 1).at(i) + Point{milieu, 0});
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
        Piece& cote = piece.setFrame(pieceRetombee)["pile"].setFrame(hasard.entier(1, 2));
        tweens.to(cote, 0.3s, Ease::BackOut).alpha(1).scale(1).then([this] { finLancePiece(); });
    }
}

void Monnaie::finLancePiece() {
    for (Piece& piece : enJeu)
        piece.onPress([this] { lancerPiece12(); });
}

} // namespace pof
