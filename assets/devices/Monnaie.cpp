/*
 * Draws three coins, each as a piece with frames for rest, spin and landing. `piecesDeMonnaie`
 * hands the painters to the frames, and the spin frames differ only in their angle. The drawn side
 * lives in a child with frames of its own, so it is chosen apart from the coin's frame.
 */
#include "assets/devices/Monnaie.h"

#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"

#include <cmath>

namespace pof {
namespace {

using namespace theme;
using motif::Side;

constexpr double rayon = 50;

void tranche(Piece& p) {
    p.fill(disc({}, rayon), 0x8A8F80);
}

/// Half silver and half gold: the side is not known yet.
void auRepos(Piece& p) {
    tranche(p);
    p.fill(disc({0, -1.5}, 47), linear({-40, -25}, {40, 25}, {0xEDF2F5, 0xC5D3DE, 0xFFDD7A, jaune}));
    p.stroke(disc({0, -1.5}, 39), ink.withAlpha(0.25), 2);
    kit::label(p, "?", Rect::centred(60, 76, {0, -2}), bold(58, ink));
}

/// The coin turned about its horizontal axis, with its thickness.
void enVol(Piece& p, double degres) {
    // The sign of the cosine picks the side and its size flattens the coin. At 120 degrees it is
    // -0.5: the pile side shows at half height, over an edge about 6.9 thick.
    const double hauteur = std::cos(radians(degres)), epaisseur = 8 * std::abs(std::sin(radians(degres)));
    const Color tranche = 0x7C7552;
    p.fill(ellipse(Rect::centred(2 * rayon, 2 * rayon * std::abs(hauteur), {0, epaisseur / 2})), tranche);
    p.fill(rectangle(Rect::centred(2 * rayon, epaisseur)), tranche);
    motif::coin(p.add({}, {0, -epaisseur / 2}).setScaleY(std::abs(hauteur)), {}, rayon,
                hauteur > 0 ? Side::Face : Side::Pile);
}

void cote(Piece& p, Side side, const std::string& nom) {
    motif::coin(p, {}, rayon, side);
    const Rect bandeau = Rect::centred(52, 21, {0, 39});
    kit::well(p, bandeau, ink, 10.5);
    kit::label(p, nom, bandeau, bold(16, blanc));
}

} // namespace

void piecesDeMonnaie(Piece& parent, double x) {
    for (int numero = 1; numero <= 3; ++numero) {
        Piece& piece =
            parent.add(numerote("piece", numero), {x, 0}).setBox(Rect::centred(2 * rayon, 2 * rayon));
        piece.onFrames(1, auRepos);
        piece.onFrames(pieceRetombee, tranche);
        // Steps of 40 degrees run from 40 on frame 2 to 320 on frame 9, one step short of a full
        // turn.
        for (int image = 2; image <= 9; ++image)
            piece.onFrames(image, [image](Piece& p) { enVol(p, 40 * (image - 1)); });
        piece.add("pile")
            .onFrames(1, [](Piece& p) { cote(p, Side::Pile, "Pile"); })
            .onFrames(2, [](Piece& p) { cote(p, Side::Face, "Face"); });
    }
}

} // namespace pof
