/*
 * Draws the line on which chances are placed, the pins that point at it and the band that words
 * event A. Zones count from 1, and placeOnLine gives their x both to the line and to its
 * highlights, which keeps the two aligned as long as they share a pitch. Odd zones are dots and
 * even ones the stretches between them.
 */
#include "assets/kit/LigneProba.h"

#include "assets/kit/Kit.h"

namespace pof::kit {

using namespace theme;

namespace {

constexpr double pointRadius = 17;

} // namespace

void probabilityLine(Piece& piece, double pitch, double fontSize) {
    constexpr std::array details{"aucune chance", "moins de 1 sur 2", "", "plus de 1 sur 2", "à coup sûr"};
    constexpr std::array marks{"0", "", "½", "", "1"};

    piece.stroke(line({placeOnLine(1, pitch), 0}, {placeOnLine(nbZones, pitch), 0}), ink, 6);
    for (int zone = 1; zone <= nbZones; zone += 2)
        piece.fill(disc({placeOnLine(zone, pitch), 0}, pointRadius), ink);
    for (int zone = 1; zone <= nbZones; ++zone) {
        const double x = placeOnLine(zone, pitch);
        label(piece, marks.at(zone - 1), Rect::centred(30, 30, {x, 0}), bold(23, blanc));
        label(piece, nomDeZone(static_cast<ZoneProba>(zone)), Rect::centred(pitch, 28, {x, 44}),
              bold(fontSize));
        label(piece, details.at(zone - 1), Rect::centred(pitch, 26, {x, 70}), text(fontSize - 1, softInk));
    }
}

void probabilityLineWithZones(Piece& piece, double pitch, double fontSize) {
    for (int zone = 1; zone <= nbZones; ++zone) {
        // A stretch's highlight stops 6 short of the dots at its ends: with a pitch of 100 it is
        // 154 wide, so it ends 77 from its middle, while the next dot begins at 83. The pitch must
        // therefore exceed 23.
        const Path shape = zone % 2 == 1 ? disc({}, pointRadius + 10)
                                         : rectangle(Rect::centred(2 * (pitch - pointRadius - 6), 28), 14);
        piece.add(numerote("z", zone), {placeOnLine(zone, pitch), 0}).fill(shape, violet);
    }
    probabilityLine(piece, pitch, fontSize);
}

Piece& lineMarker(Piece& parent, std::string name, const std::string& letter) {
    constexpr Point head{0, -64};
    Piece& marker = parent.add(std::move(name));
    // The arc runs from 230 degrees over 260, to 130, and the 100 degrees left open at the bottom
    // close onto the tip.
    marker.add("fond").fill(Path().moveTo({0, -26}).arc(head, 24, 230, 260).close(), violet);
    marker.fill(disc(head, 17), blanc);
    if (letter.empty())
        icon(marker, Icon::Tick, head, 21, deep(vert));
    else
        label(marker, letter, Rect::centred(30, 30, head), bold(25));
    return marker;
}

void eventBand(Piece& piece, std::string name, const Rect& rect) {
    const Point letter{rect.x + 31, rect.centre().y};
    well(piece, rect, violet.lighter(0.87));
    piece.fill(disc(letter, 20), violet);
    label(piece, "A", Rect::centred(40, 40, letter), bold(25, blanc));
    // Keeps 62 free on both sides, so the text starts 11 past the disc and is still centred in the
    // band.
    piece.addText(std::move(name), Rect::centred(rect.w - 124, rect.h, rect.centre()),
                  bold(30, deep(violet)));
}

} // namespace pof::kit
