/*
 * Keeps the colouring in the marbles themselves: the frame a marble shows is its colour, and frame
 * 1 is white. activeBille25 lays out and arms the row, each press moves a marble on to another
 * frame, and coloriage reads the frames back, so its total reaches compteur once no marble is
 * white.
 */
#include "devices/LigneBilles.h"

namespace pof {
namespace {

Piece& billeDe(const Piece& rangee, int rang) {
    return rangee[numerote("b", rang)];
}

/// Shows the first marbles of a row, white, side by side about its middle.
void aligne(Piece& rangee, int nbBilles) {
    for (int rang = 1; rang <= billesParRangee; ++rang) {
        Piece& bille = billeDe(rangee, rang).setFrame(1).setVisible(rang <= nbBilles);
        // With 4 marbles the offsets are -1.5, -0.5, 0.5 and 1.5 widths, which centres the row on
        // x = 0.
        bille.setX((rang - (nbBilles + 1) / 2.0) * bille.width());
    }
}

} // namespace

void setProbaLigne25(Piece& ligne, ZoneProba zone) {
    for (const ZoneProba autre : toutesLesZones)
        ligne[numerote("z", numero(autre))].setAlpha(autre == zone ? 1 : 0);
    ligne["letA"].setX(ligne[numerote("z", numero(zone))].x());
}

void afficheColoriage(Piece& rangee, const Billes& coloriage) {
    aligne(rangee, coloriage.total());
    // The rank runs on across colours: 2 red and 1 green fill b1 and b2, then b3.
    int rang = 0;
    for (const CouleurBille couleur : {CouleurBille::Rouge, CouleurBille::Verte, CouleurBille::Bleue})
        for (int i = 0; i < coloriage[couleur]; ++i)
            billeDe(rangee, ++rang).setFrame(imageDe(couleur));
}

void LigneBilles::activeBille25(Piece& holder, int nbBilles, Callback toutColorie) {
    rangee = holder;
    compteur = nbBilles;
    onToutColorie = std::move(toutColorie);
    aligne(rangee, nbBilles);
    for (int rang = 1; rang <= nbBilles; ++rang) {
        Piece& bille = billeDe(rangee, rang).setAlpha(0);
        bille.onPress([this, &bille] { changeCouleurBille25(bille); });
        tweens.to(bille, 0.3s, Ease::BackOut).alpha(1);
    }
}

void LigneBilles::changeCouleurBille25(Piece& bille) {
    const bool derniere = bille.frame() == imageDe(couleursDesBilles.back());
    // Adding 1 requires the colours' frames to follow white's without a gap, in the order of
    // couleursDesBilles.
    bille.setFrame(derniere ? imageDe(couleursDesBilles.front()) : bille.frame() + 1);
    if (coloriage().total() == compteur)
        onToutColorie();
}

Billes LigneBilles::coloriage() const {
    Billes billes;
    for (int rang = 1; rang <= compteur; ++rang)
        for (const CouleurBille couleur : couleursDesBilles)
            billes[couleur] += billeDe(rangee, rang).frame() == imageDe(couleur) ? 1 : 0;
    return billes;
}

} // namespace pof
