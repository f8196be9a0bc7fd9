/*
 * Draws dice, coins, card suits, marbles and wheels as vector shapes that scale with the size they
 * are given. Shapes are either computed from that size or outlined on a grid about 100 wide and
 * then placed with a scale. Painting order matters throughout: the dark rim or ground goes first,
 * then the body, then the marks on it. The pips and suits come back as bare paths, so that callers
 * can colour, turn or skew them.
 */
#include "assets/kit/Motifs.h"

#include "assets/kit/Kit.h"

namespace pof::motif {

using namespace theme;

// Builds a value from a centre pip and symmetric pairs: odd values take the centre, 2 and up one
// diagonal, 4 and up the other, and 6 the middle row. So 5 is the centre plus two pairs, and 6 is
// three pairs. Values should be 1 to 6; 0 gives an empty path.
Path pips(int value, double side) {
    Path path;
    const auto pair = [&](double x, double y) {
        for (const double way : {-0.25, 0.25})
            path.add(disc(Point{x, y} * (way * side), 0.095 * side));
    };
    if (value % 2 == 1)
        path.add(disc({}, (value == 1 ? 0.13 : 0.095) * side));
    if (value >= 2)
        pair(1, -1);
    if (value >= 4)
        pair(1, 1);
    if (value == 6)
        pair(1, 0);
    return path;
}

namespace {

Color pipColor(Color die) {
    // White pips would vanish on a pale die, so below a contrast of 2 they turn to ink; a white
    // die, with a contrast of 1, is such a case.
    return contrast(die, blanc) < 2 ? ink : blanc;
}

} // namespace

void dieFace(Piece& piece, Point centre, double side, int value, Color color) {
    const Rect face = Rect::centred(side, side, centre);
    piece.fill(rectangle(face, 0.18 * side), color.mixed(ink, 0.4));
    piece.fill(rectangle(face.grown(-0.025 * side), 0.16 * side),
               vertical(face, {color, color.mixed(ink, 0.09)}));
    piece.fill(pips(value, side).placed(centre), pipColor(color));
}

void die(Piece& piece, Point centre, double size, Color color) {
    const double edge = 0.47 * size;
    const Point up = Point::polar(edge, 0), right = Point::polar(edge, 120), left = Point::polar(edge, 240);
    Path hexagon;
    // The corners sit at 0.94 of the edge to leave room for the stroke: 0.44 of the size, plus
    // half the stroke, 0.05, comes to about half the size.
    for (int corner = 0; corner < 6; ++corner)
        hexagon.lineTo(centre + Point::polar(0.94 * edge, 60 * corner));
    hexagon.close();
    piece.stroke(hexagon, color.mixed(ink, 0.45), 0.1 * size).fill(hexagon, color.mixed(ink, 0.45));

    const auto face = [&](Point u, Point v, int value, double shade) {
        // The three edge vectors add up to zero, so stepping back by half of two of them is
        // stepping forward by half of the third. Left and right thus give the top face, up and
        // right the left one, and up and left the right one. The affine then lays a unit square
        // along the two edges, which skews the pips with their face.
        const Point middle = centre - (u + v) * 0.5;
        const Affine onto{u.x, u.y, v.x, v.y, middle.x, middle.y};
        piece.fill(rectangle(Rect::centred(0.97, 0.97), 0.12).mapped(onto), color.mixed(ink, shade));
        piece.fill(pips(value, 1).mapped(onto), pipColor(color));
    };
    face(left, right, 1, 0);
    face(up, right, 2, 0.1);
    face(up, left, 3, 0.22);
}

void tetrahedron(Piece& piece, Point centre, double size, int value) {
    const auto face = [&](std::string_view commands, Color color) {
        const Path path = outline(commands).placed(centre, size / 100);
        piece.fill(path, color).stroke(path, color, 0.05 * size);
    };
    face("M4 -46 L52 20 L26 44 Z", bleu2.darker(0.3));
    face("M4 -46 L24 44 L-50 36 Z", bleu2);
    // The number sits near the middle of the front face, not of the whole shape: at size 100 the
    // offset is (-6, 12), and the average of that face's corners is about (-7, 11).
    kit::label(piece, std::to_string(value),
               Rect::centred(size / 2, size / 2, centre + Point{-0.06, 0.12} * size),
               bold(0.42 * size, night));
}

void coin(Piece& piece, Point centre, double radius, Side side) {
    const Color metal = side == Side::Face ? jaune : Color(0xC5D3DE);
    const Color relief = side == Side::Face ? Color(0x8A5600) : Color(0x3F5A6D);
    const double scale = radius / 50;
    const auto trace = [&](const Path& path, double width) {
        piece.stroke(path.placed(centre, scale), relief, width * scale);
    };

    piece.fill(disc(centre, radius), metal.mixed(relief, 0.5));
    // Raising the smaller disc by 1.5 makes the rim look thick from below: on a radius of 50, 1.5
    // of it shows at the top and 4.5 at the bottom.
    piece.fill(disc(centre - Point{0, 1.5 * scale}, 47 * scale),
               linear(centre - Point{radius, radius}, centre + Point{radius, radius},
                      {metal.lighter(0.7), metal, metal.mixed(relief, 0.2)}));
    piece.stroke(disc(centre - Point{0, 1.5 * scale}, 39 * scale), relief.withAlpha(0.35), 2 * scale);
    if (side == Side::Face) {
        for (const double x : {-12.0, 12.0})
            piece.fill(ellipse(Rect::centred(8, 12, {x, -11})).placed(centre, scale), relief);
        trace(outline("M-19 7 C-12 25 12 25 19 7"), 5);
        return;
    }
    trace(outline("M-9 -12 L2 -21 L2 18 M-9 18 L13 18"), 7);
    for (const double x : {-25.0, 26.0})
        piece.fill(kit::starOutline({x, -1}, 7).placed(centre, scale), relief);
}

Path suit(Enseigne enseigne) {
    const Path stem = outline("M0 8 C3 32 8 42 19 50 L-19 50 C-8 42 -3 32 0 8 Z");
    switch (enseigne) {
    case Enseigne::Coeur:
        return outline(
            "M0 -24 C8 -56 50 -52 49 -18 C48 8 16 24 0 49 C-16 24 -48 8 -49 -18 C-50 -52 -8 -56 0 -24 Z");
    case Enseigne::Carreau: return outline("M0 -50 Q17 -21 40 0 Q17 21 0 50 Q-17 21 -40 0 Q-17 -21 0 -50 Z");
    case Enseigne::Pique:
        return outline(
                   "M0 -50 C16 -26 46 -14 46 10 C46 36 10 40 0 16 C-10 40 -46 36 -46 10 C-46 -14 -16 -26 0 -50 Z")
            .add(stem);
    case Enseigne::Trefle:
        // The three leaves leave a small hole around the origin, about 4 across from centre to
        // leaf, which the disc of radius 14 fills.
        return disc({0, -27}, 23)
            .add(disc({-25, 10}, 23))
            .add(disc({25, 10}, 23))
            .add(disc({}, 14))
            .add(stem);
    }
    return {};
}

Color suitColor(Enseigne enseigne) {
    // The ace only serves to form a full card code, which is what knows whether a suit is red.
    return CodeCarte(enseigne, Rang::As).estRouge() ? Color(0xD92B2C) : Color(0x14181D);
}

void marble(Piece& piece, Point centre, double radius, Color color) {
    const Point light = centre - Point{0.32, 0.38} * radius;
    piece.fill(disc(centre, radius), color.mixed(ink, 0.45));
    // The gradient starts at the highlight, about 0.5 radius from the centre, so the far edge is
    // some 1.45 radii away. A reach of 1.5 covers the whole disc.
    piece.fill(disc(centre, 0.95 * radius),
               radial(light, 1.5 * radius, {color.lighter(0.4), color, color.mixed(ink, 0.3)}));
    piece.stroke(Path().arc(centre, 0.76 * radius, 108, 72), color.lighter(0.6).withAlpha(0.55),
                 0.1 * radius);
    piece.fill(ellipse(Rect::centred(0.55 * radius, 0.32 * radius))
                   .placed(light - Point{0.04, 0.08} * radius, 1, -35),
               blanc.withAlpha(0.85));
}

void wheel(Piece& piece, Point centre, double radius, const std::vector<Color>& sectors) {
    piece.fill(disc(centre, radius), ink);
    // With no sectors the division gives infinity, but the loop below does not run, so only the
    // rim, hub and pointer are drawn.
    const double sweep = 360.0 / static_cast<double>(sectors.size());
    // Starts a third of a sector before the top, so that the pointer falls inside the first colour
    // and not on a border: five sectors of 72 degrees begin at -24, and the first ends at 48.
    double angle = -sweep / 3;
    for (const Color& color : sectors) {
        const Path slice = sector(centre, 0.86 * radius, angle, sweep);
        piece.fill(slice, onDevice(color)).stroke(slice, blanc, 0.035 * radius);
        angle += sweep;
    }
    piece.fill(disc(centre, 0.17 * radius), blanc).fill(disc(centre, 0.09 * radius), ink);
    const Path pointer = outline("M-17 -112 L17 -112 L0 -70 Z").placed(centre, radius / 100);
    piece.fill(pointer, blanc).stroke(pointer, ink, 0.06 * radius);
}

} // namespace pof::motif
