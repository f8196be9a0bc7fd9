// The icons of the showcase. Each is a sign on a tile that runs from -50 to 50.

#include "assets/Families.h"
#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"
#include "assets/screens/Applications.h"

#include <array>

namespace pof {
namespace {

using namespace theme;
using kit::Icon;

// Both a tile background, for papillon and puzzle, and the base from which tirelire derives its
// darker and lighter tints, so a change here shows in three icons.
constexpr Color rose = 0xF58FB1;

// Strokes an open or closed contour without filling it. The commands are SVG path letters with
// absolute coordinates, and y grows downwards.
void trait(Piece& p, std::string_view commands, Color color, double width) {
    p.stroke(outline(commands), color, width);
}

/// A filled outline with soft corners.
void forme(Piece& p, const Path& path, Color color) {
    // The 3-wide stroke in the fill's own colour adds 1.5 units beyond the contour, so
    // neighbouring shapes need a gap larger than 3 to stay apart.
    p.fill(path, color).stroke(path, color, 3);
}

// The second coin overlaps the first, since their centres are about 33 apart and their radii add
// up to 55. Swapping the calls would put the other coin in front.
void pileOuFace(Piece& p) {
    motif::coin(p, {-13, -13}, 26, motif::Side::Pile);
    motif::coin(p, {11, 10}, 29, motif::Side::Face);
}

// Rods lie at y = -18, 0 and 18, the same heights as the beads.
void boulier(Piece& p) {
    p.fill(rectangle(Rect::centred(70, 64), 8), blanc);
    trait(p, "M-34 -18 L34 -18 M-34 0 L34 0 M-34 18 L34 18", softInk, 2.5);
    const std::array couleurs{rouge, bleu2, violet};
    // Beads past index `rang` shift 12 to the right, which leaves a gap after the first rang + 1
    // beads. Row 0 has x = -24, then 0, 12, 24; row 2 has -24, -12, 0, then 24.
    for (int rang = 0; rang < 3; ++rang)
        for (int boule = 0; boule < 4; ++boule)
            p.fill(disc({-24.0 + 12 * boule + (boule > rang ? 12 : 0), 18.0 * (rang - 1)}, 6),
                   couleurs.at(rang));
    // The frame is stroked last so that it covers the ends of the rods, which stop at 34 where the
    // frame's edge is at 35.
    p.stroke(rectangle(Rect::centred(70, 64), 8), ink, 5);
}

// Angles start at the top and turn clockwise. The sector from 90 over 270 degrees leaves the upper
// right quarter open, and the sector from 0 over 90 fills it, moved 6 right and 6 up so that it
// stands apart.
void tarte(Piece& p) {
    p.fill(sector({-2, 2}, 34, 90, 270), wood).fill(sector({-2, 2}, 27, 90, 270), rouge);
    trait(p, "M-2 35 L-2 2 L-35 2", wood, 2.5);
    p.fill(sector({4, -4}, 34, 0, 90), blanc).fill(sector({4, -4}, 27, 0, 90), jaune);
}

// Twelve dots, 30 degrees apart, with larger ones at 0, 3, 6 and 9. The long hand points to 12 and
// the short one, ending at (13, 8), to about 120 degrees, so the clock reads four.
void horloge(Piece& p) {
    p.fill(disc({}, 37), ink).fill(disc({}, 32), blanc);
    for (int heure = 0; heure < 12; ++heure)
        p.fill(disc(Point::polar(26, 30 * heure), heure % 3 == 0 ? 2.4 : 1.4), softInk);
    trait(p, "M0 0 L0 -20", rouge, 4);
    trait(p, "M0 0 L13 8", ink, 5);
}

// The cords end at y = 8, two units below the flat top of the pans at y = 6. The pans are drawn
// afterwards and hide those ends.
void balance(Piece& p) {
    trait(p, "M-36 8 L-24 -20 L-12 8 M12 8 L24 -20 L36 8", blanc, 2);
    trait(p, "M0 -28 L0 30 M-15 31 L15 31 M-24 -20 L24 -20", blanc, 6);
    for (const double x : {-24.0, 24.0})
        p.fill(sector({x, 6}, 14, 90, 180), jaune);
    p.fill(disc({0, -20}, 6), jaune);
}

// Ruler and marks are laid out flat and then turned by the same -40 degrees about the origin; a
// different angle for one would detach the marks from the edge.
void regle(Piece& p) {
    p.fill(rectangle(Rect::centred(82, 28), 4).placed({}, 1, -40), jaune);
    // Marks stand 8 apart. Even ones are 13 long and odd ones 7; the test also holds for negative
    // values, as -3 % 2 is -1 and not 0.
    for (int cran = -4; cran <= 4; ++cran)
        p.stroke(line({8.0 * cran, -12}, {8.0 * cran, cran % 2 == 0 ? 1.0 : -5.0}).placed({}, 1, -40), ink,
                 2.5);
}

// The yellow sector must follow the two arms. The slanted arm rises by 57 while going 42 to the
// right, about 36 degrees from the vertical, so the sector starts at 36 and sweeps 54 to reach the
// horizontal arm at 90.
void angles(Piece& p) {
    p.fill(sector({-30, 26}, 40, 36, 54), jaune);
    trait(p, "M12 -31 L-30 26 L34 26", blanc, 7);
    p.fill(disc({-30, 26}, 6), ink);
}

// The arc sweeps 80 degrees from 140, so it is centred on 180, straight down below the hinge. The
// red stroke is laid over the end of the right leg and is slightly wider, to cover it.
void compas(Piece& p) {
    p.stroke(Path().arc({0, -16}, 50, 140, 80), blanc, 3);
    trait(p, "M-20 26 L0 -22 L20 26 M0 -35 L0 -22", ink, 6.5);
    trait(p, "M14.5 13 L20 26", rouge, 7.5);
    p.fill(disc({0, -20}, 9), ink).fill(disc({0, -20}, 4), blanc);
}

// One wing is described and drawn twice, with x multiplied by -1 and then by 1. The spots apply
// the same sign by hand, and the body comes last to cover the seam in the middle.
void papillon(Piece& p) {
    for (const double cote : {-1.0, 1.0}) {
        const Affine miroir{cote, 0, 0, 1};
        p.fill(outline("M4 0 C8 -36 42 -38 37 -12 Q34 1 20 3 C40 14 24 42 10 26 Q4 18 4 0 Z").mapped(miroir),
               blanc);
        p.fill(disc({23 * cote, -15}, 7), orange).fill(disc({17 * cote, 17}, 4.5), violet);
    }
    trait(p, "M0 -14 L0 18", ink, 8);
    trait(p, "M0 -38 L0 -34 M0 -28 L0 -24 M0 27 L0 30 M0 35 L0 38", ink, 2.5);
}

// The three faces do not share vertices: the space left between them must outlast the stroke that
// `forme` adds, or the edges of the cube would close up.
void cube(Piece& p) {
    forme(p, outline("M0 -34 L29 -18 L0 -2 L-29 -18 Z"), blanc);
    forme(p, outline("M-31 -13 L-3 3 L-3 34 L-31 18 Z"), jaune);
    forme(p, outline("M31 -13 L3 3 L3 34 L31 18 Z"), ink);
}

// A 4 by 4 grid of 15-wide cells at a pitch of 18. Row 0 and column 0 are the yellow headings, and
// the cell where both are 0 is skipped to leave its place, at (-27, -27), to the cross.
void tables(Piece& p) {
    for (int rang = 0; rang < 4; ++rang)
        for (int colonne = 0; colonne < 4; ++colonne)
            if (rang + colonne > 0)
                p.fill(rectangle(Rect::centred(15, 15, {18.0 * colonne - 27, 18.0 * rang - 27}), 3),
                       rang == 0 || colonne == 0 ? jaune : blanc);
    kit::icon(p, Icon::Cross, {-27, -27}, 17, blanc);
}

void sauts(Piece& p) {
    trait(p, "M-28 8 C-26 -26 -2 -26 0 8 C2 -26 18 -28 25 -12", blanc, 4);
    trait(p, "M-38 22 L38 22 M-28 16 L-28 28 M0 16 L0 28 M28 16 L28 28", ink, 4.5);
    p.fill(disc({27, -3}, 8.5), rouge);
}

// Order matters: the coin, legs and ear come before the body, which hides the parts that reach
// into it, while the snout, eye and slot come after it.
void tirelire(Piece& p) {
    p.fill(disc({-3, -25}, 11), jaune);
    trait(p, "M-17 20 L-17 31 M11 20 L11 31", rose.darker(0.12), 10);
    forme(p, outline("M8 -10 L21 -19 L22 -3 Z"), rose.darker(0.12));
    p.fill(ellipse({-35, -16, 64, 46}), rose.lighter(0.35));
    p.fill(rectangle({24, 0, 13, 15}, 5), rose).fill(disc({16, 1}, 2.8), ink);
    trait(p, "M-11 -8 L4 -8", ink, 3.5);
}

// Each bar's top and height add up to 25, the common foot: 0 + 25, -30 + 55, -14 + 39. To change a
// bar, alter both numbers together.
void diagramme(Piece& p) {
    p.fill(rectangle({-23, 0, 14, 25}, 3), blanc).fill(rectangle({-4, -30, 14, 55}, 3), jaune);
    p.fill(rectangle({15, -14, 14, 39}, 3), blanc);
    trait(p, "M-32 -32 L-32 31 L34 31", ink, 4.5);
}

// The seven pieces tile the square from -32 to 32 exactly, so moving a vertex means moving it in
// the neighbouring pieces too. Their white strokes are centred on the shared edges and form the
// joints.
void puzzle(Piece& p) {
    const std::array<std::pair<const char*, Color>, 7> pieces{{
        {"M-32 -32 L32 -32 L0 0 Z", rouge},
        {"M-32 -32 L0 0 L-32 32 Z", violet},
        {"M32 -32 L32 0 L16 -16 Z", bleu},
        {"M0 0 L16 -16 L32 0 L16 16 Z", ink},
        {"M0 0 L16 16 L-16 16 Z", orange},
        {"M-32 32 L-16 16 L16 16 L0 32 Z", bleu2},
        {"M32 0 L32 32 L0 32 Z", vert},
    }};
    for (const auto& [contour, couleur] : pieces)
        p.fill(outline(contour), couleur).stroke(outline(contour), blanc, 3);
}

// The red column is drawn after the bulb and runs down to y = 16, inside the red disc that starts
// at y = 9, so the two join without a white gap.
void thermometre(Piece& p) {
    trait(p, "M-8 -27 L-8 16", blanc, 20);
    p.fill(disc({-8, 20}, 17), blanc).fill(disc({-8, 20}, 11), rouge);
    trait(p, "M-8 -14 L-8 16", rouge, 8);
    trait(p, "M11 -28 L25 -28 M11 -18 L19 -18 M11 -8 L25 -8 M11 2 L19 2", ink, 3.5);
}

// The handle comes first so that the glass covers its two ends. The marks end at x = 10, 10, 9 and
// 8, following the slant of the right side.
void verre(Piece& p) {
    trait(p, "M16 -18 C40 -22 40 14 14 14", blanc, 6);
    forme(p, outline("M-35 -31 L20 -31 L15 32 L-23 32 L-27 -20 Z"), blanc);
    forme(p, outline("M-21 -6 L13 -6 L10.5 27 L-18.5 27 Z"), bleu);
    trait(p, "M-2 -19 L10 -19 M3 -8 L10 -8 M-2 3 L9 3 M3 14 L8 14", ink, 2.8);
}

// The route passes through the centres of the cells, near -23, 0 and 23, between grid lines at -12
// and 12. It stops at y = -10, short of the cross centred at y = -23.
void quadrillage(Piece& p) {
    p.fill(rectangle(Rect::centred(70, 70), 6), blanc);
    trait(p, "M-12 -34 L-12 34 M12 -34 L12 34 M-34 -12 L34 -12 M-34 12 L34 12", rule, 2);
    trait(p, "M-23 23 L0 23 L0 0 L23 0 L23 -10", ink, 4);
    p.fill(disc({-23, 23}, 6), ink);
    kit::icon(p, Icon::Cross, {23, -23}, 18, rouge);
}

// Everything is laid out upright, with the halves centred on x = -19 and 19, then turned by
// `penche`. The pips are placed before they are turned; the reverse order would move them off the
// tilted tile.
void domino(Piece& p) {
    const Affine penche = Affine::placing({}, 1, -32);
    p.fill(rectangle(Rect::centred(76, 40), 7).mapped(penche), blanc);
    p.stroke(line({0, -14}, {0, 14}).mapped(penche), softInk, 2.5);
    for (const double x : {-19.0, 19.0})
        p.fill(motif::pips(5, 36).placed({x, 0}).mapped(penche), ink);
}

void pourcent(Piece& p) {
    trait(p, "M22 -29 L-22 29", blanc, 8);
    p.stroke(disc({-19, -18}, 11), jaune, 7).stroke(disc({19, 18}, 11), jaune, 7);
}

// One dot on the left, three on the right, with the sign's point towards the one: it reads 1 < 3.
void comparer(Piece& p) {
    trait(p, "M7 -18 L-13 0 L7 18", ink, 7);
    p.fill(disc({-31, 0}, 7), blanc);
    for (const double y : {-18.0, 0.0, 18.0})
        p.fill(disc({28, y}, 7), blanc);
}

// The orange thread runs from y = -4 to 15 and overlaps the tip of the upper sand, at -3, and the
// top of the heap, at 14. The end bars come last and cover the glass edges at -31 and 31.
void sablier(Piece& p) {
    p.fill(
        outline(
            "M-21 -31 L21 -31 C21 -8 5 -6 5 0 C5 6 21 8 21 31 L-21 31 C-21 8 -5 6 -5 0 C-5 -6 -21 -8 -21 -31 Z"),
        blanc);
    p.fill(outline("M-13 -17 L13 -17 L0 -3 Z M-16 29 Q-10 17 0 14 Q10 17 16 29 Z"), orange);
    trait(p, "M0 -4 L0 15", orange, 2);
    trait(p, "M-24 -33 L24 -33 M-24 33 L24 33", ink, 6.5);
}

// Corners at multiples of 60 degrees put the sides at 30 + 60k, where the neighbours go. Touching
// hexagons of side 13 would have centres 13 × √3, about 22.5, apart; 25.5 leaves a joint of 3.
void mosaique(Piece& p) {
    Path hexagone;
    for (int sommet = 0; sommet < 6; ++sommet)
        hexagone.lineTo(Point::polar(13, 60 * sommet));
    p.fill(hexagone.close(), ink);
    for (int voisin = 0; voisin < 6; ++voisin)
        p.fill(hexagone.placed(Point::polar(25.5, 30 + 60 * voisin)), voisin % 2 == 0 ? blanc : jaune);
}

// Ten strips for ten tenths, the first seven dark, in agreement with the label; the 7 in the test
// and the text must change together.
void virgule(Piece& p) {
    for (int dixieme = 0; dixieme < 10; ++dixieme)
        p.fill(rectangle({7.4 * dixieme - 36.5, 18, 6, 15}, 1.5), dixieme < 7 ? ink : blanc);
    kit::label(p, "0,7", Rect::centred(84, 50, {0, -14}), bold(45));
}

// The division sign is a minus with a dot 10 above and 10 below its centre at y = 19.
void operations(Piece& p) {
    kit::icon(p, Icon::Plus, {-19, -19}, 30, blanc);
    kit::icon(p, Icon::Minus, {19, -19}, 30, jaune);
    kit::icon(p, Icon::Cross, {-19, 19}, 30, jaune);
    kit::icon(p, Icon::Minus, {19, 19}, 30, blanc);
    p.fill(disc({19, 9}, 3.6), blanc).fill(disc({19, 29}, 3.6), blanc);
}

// The inner lines cut the staircase into six squares of side 20, in rows of 1, 2 and 3. The
// outline is stroked last so that it covers the ends of these lines.
void aires(Piece& p) {
    const Path figure = outline("M-30 -30 L-10 -30 L-10 -10 L10 -10 L10 10 L30 10 L30 30 L-30 30 Z");
    p.fill(figure, blanc);
    trait(p, "M-30 -10 L-10 -10 L-10 30 M-30 10 L10 10 L10 30", bleu2, 2);
    p.stroke(figure, ink, 5);
}

// The upper brick holds the sum of the two below, 2 + 3 = 5. The sign of centre.y picks the yellow
// of the upper one.
void mur(Piece& p) {
    const std::array<std::pair<Point, const char*>, 3> briques{
        {{{0, -17}, "5"}, {{-20, 16}, "2"}, {{20, 16}, "3"}}};
    for (const auto& [centre, nombre] : briques)
        p.fill(rectangle(Rect::centred(37, 30, centre), 5), centre.y < 0 ? jaune : blanc);
    for (const auto& [centre, nombre] : briques)
        kit::label(p, nombre, Rect::centred(37, 30, centre), bold(25));
}

// The strokes form an X and two I, the Roman numeral 12, between two bars.
void romains(Piece& p) {
    trait(p, "M-28 -19 L-4 19 M-4 -19 L-28 19 M11 -19 L11 19 M26 -19 L26 19", blanc, 7);
    trait(p, "M-34 -24 L34 -24 M-34 24 L34 24", jaune, 6);
}

// One showcase entry: the tile colour and the function that draws the sign over it. A plain
// function pointer lets the table be constexpr. A table with too few entries would still compile,
// with a null `signe` at the end that `icone` would then call.
struct Dessin {
    Color fond;
    void (*signe)(Piece&);
};

/// In the order of the entries, one row of the showcase after another.
// clang-format off
constexpr std::array<Dessin, nbApplications> dessins{{
    {bleu, pileOuFace}, {jaune, boulier}, {bleu2, tarte}, {orange, horloge}, {violet, balance}, {rouge, regle}, {vert, angles},
    {jaune, compas}, {rose, papillon}, {orange, cube}, {violet, tables}, {vert, sauts}, {bleu2, tirelire}, {rouge, diagramme},
    {rose, puzzle}, {bleu, thermometre}, {violet, verre}, {vert, quadrillage}, {rouge, domino}, {violet, pourcent}, {orange, comparer},
    {bleu2, sablier}, {rouge, mosaique}, {jaune, virgule}, {bleu2, operations}, {orange, aires}, {bleu, mur}, {violet, romains},
}};
// clang-format on

void icone(Piece& p, const Dessin& dessin) {
    // The darker copy goes first and sits 5 lower, so a strip of it shows under the tile as its
    // thickness. The sign is drawn last, over both.
    p.setBox(Rect::centred(104, 104));
    p.fill(rectangle({-50, -44, 100, 98}, 22), dessin.fond.darker(0.26));
    p.fill(rectangle({-50, -49, 100, 98}, 22), dessin.fond);
    dessin.signe(p);
}

} // namespace

void addIconesApplis(Assets& assets) {
    // Ids start at 1 and the table at 0, hence id - 1. The id is captured by value because the
    // loop variable changes and is gone after the loop.
    for (int id = 1; id <= nbApplications; ++id)
        assets.add(numerote("App", id), [id](Piece& p) { icone(p, dessins.at(id - 1)); });
}

} // namespace pof
