/*
 * Draws a marble whose frames give its colour, and builds rows of such marbles that start out
 * hidden.
 */
#include "assets/devices/Billes.h"

#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"

namespace pof {

Color motif::teinteDe(CouleurBille couleur) {
    // Deeper than the palette's blue and green, which a marble's highlights would wash out.
    constexpr std::array<Color, 3> teintes{0x2F9BEF, 0x62B934, rouge};
    // The checked access makes a value outside the three tints throw.
    return teintes.at(static_cast<std::size_t>(couleur));
}

Piece& motif::bille(Piece& piece, double rayon) {
    piece.setBox(Rect::centred(2 * rayon, 2 * rayon));
    piece.onFrames(1, [rayon](Piece& b) { motif::marble(b, {}, rayon, blanc); });
    for (const CouleurBille couleur : couleursDesBilles)
        piece.onFrames(imageDe(couleur), [=](Piece& b) { motif::marble(b, {}, rayon, teinteDe(couleur)); });
    return piece;
}

Piece& supportBilles(Piece& parent, std::string name, Point centre, double pas) {
    // With a pitch of 100 the marble is 86 wide, which leaves 7 on either side of its box.
    const double rayon = 0.43 * pas;
    Piece& rangee = parent.add(std::move(name), centre);
    for (int rang = 1; rang <= billesParRangee; ++rang) {
        Piece& place = rangee.add(numerote("b", rang)).setVisible(false);
        // For a radius of 43 the shadow reaches about 48 below the centre, so it shows under the
        // marble's rim.
        place.fill(ellipse(Rect::centred(1.5 * rayon, 0.36 * rayon, {0, 0.94 * rayon})),
                   theme::ink.withAlpha(0.14));
        // bille sets a box of the marble's own diameter, so the wider box has to be set after it.
        motif::bille(place, rayon).setBox(Rect::centred(pas, pas));
    }
    return rangee;
}

} // namespace pof
