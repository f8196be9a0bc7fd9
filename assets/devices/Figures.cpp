/*
 * Paints the court figure of a face card as flat vector shapes. `courtFigure` lays the panel, lets
 * one `Bust` method paint the figure for the rank, then covers the waist with a belt and the suit.
 * The paths describe only the half above y = 0; the private helpers of `Bust` paint each of them
 * again, turned upside down. Later shapes cover earlier ones, so the order of the calls is the
 * stacking of sword, robe, head and crown.
 */
#include "assets/devices/Figures.h"

#include "assets/kit/Motifs.h"
#include "assets/kit/Theme.h"

namespace pof::motif {
namespace {

using namespace theme;

constexpr Color gold = 0xF7BE2B;
constexpr Color steel = 0xC9D6E0;
constexpr Color lips = 0xC2413B;

/// Red suits dress in reds and black suits in dark blues, so that a card's colour shows from afar.
struct Costume {
    Color robe;
    Color trim;
    Color skin;
    Color hair;
};

// The last return is reached only by a value outside the four suits and gives a value-initialised
// costume.
Costume costumeOf(Enseigne enseigne) {
    switch (enseigne) {
    case Enseigne::Coeur: return {0xD92B2C, 0x8F1D2C, 0xFBD9B8, 0xA9571F};
    case Enseigne::Carreau: return {0xE2452B, 0xF59A4A, 0xD9A070, 0x4A2C1A};
    case Enseigne::Pique: return {0x23354D, 0x5C82B8, 0xF6CFA8, 0x2E2622};
    case Enseigne::Trefle: return {0x22383C, 0x4C9488, 0xC58B5C, 0x35241C};
    }
    return {};
}

/// Paints the upper half of a figure, and the same upside down.
class Bust {
public:
    Bust(Piece& piece, Enseigne enseigne) : piece(piece), costume(costumeOf(enseigne)) {}

    // The sword comes before the robe, which hides the foot of the blade, and the hand then closes
    // over it. The beard must follow the head to cover the chin, and the moustache and lips follow
    // the beard.
    void king() {
        inked("M31 -8 L31 -53 L34 -60 L37 -53 L37 -8 Z", steel);
        robe();
        inked("M27 -19 L41 -19 L41 -15.5 L27 -15.5 Z", gold);
        hand({34, -10});
        inked("M-24 -20 Q-16 -26 0 -25 Q16 -26 24 -20 Q16 -7 0 -6 Q-16 -7 -24 -20 Z", blanc);
        for (const Point spot : {Point{-17, -18}, {17, -18}, {-10, -12}, {10, -12}})
            flat(ellipse(Rect::centred(1.8, 3.2, spot)), night);
        inked("M-13 -48 C-20 -42 -20 -28 -14 -25 L14 -25 C20 -28 20 -42 13 -48 Z", 0xE4E4E4);
        head();
        inked("M-12.5 -36 Q-9 -30 0 -32.5 Q9 -30 12.5 -36 C14 -24 7 -17 0 -13 C-7 -17 -14 -24 -12.5 -36 Z",
              0xF1F1F1);
        trace("M-6.5 -29.5 Q-2 -28.5 0 -31 Q2 -28.5 6.5 -29.5", ink, 0.7);
        trace("M-2.5 -26.8 Q0 -25 2.5 -26.8", lips, 1.3);
        // This cap goes under the crown, so that the robe's colour shows between the points.
        inked("M-11 -52 C-11 -63 11 -63 11 -52 Z", costume.robe);
        inked("M-13.5 -46 L-17 -60 L-7.5 -53.5 L0 -63 L7.5 -53.5 L17 -60 L13.5 -46 Z", gold);
        for (const double x : {-8.0, 0.0, 8.0})
            flat(disc({x, -49.7}, x == 0 ? 2.2 : 1.5), costume.robe);
    }

    void queen() {
        // The long hair comes before the robe and the head, so it shows only around them; the
        // front locks are a second shape, painted over the forehead after the head.
        inked("M0 -54 C-19 -54 -17 -38 -20 -30 C-24 -20 -17 -15 -10 -17 L10 -17 C17 -15 24 -20 20 -30 "
              "C17 -38 19 -54 0 -54 Z",
              costume.hair);
        robe();
        inked("M-4 -28 L-4 -23 L-13 -21 Q-9 -11 0 -10 Q9 -11 13 -21 L4 -23 L4 -28 Z", costume.skin);
        for (const Point pearl : {Point{-6, -20}, {-3.3, -17.8}, {0, -17}, {3.3, -17.8}, {6, -20}})
            flat(disc(pearl, 1.5), blanc);
        head();
        inked("M-13 -37 C-16 -56 16 -56 13 -37 Q4 -41 0 -48 Q-4 -41 -13 -37 Z", costume.hair);
        flat(outline("M-3.6 -30.6 Q0 -31.6 3.6 -30.6 Q0 -25.6 -3.6 -30.6 Z"), lips);
        inked("M-10 -50 L-12 -58 L-5 -55 L0 -61 L5 -55 L12 -58 L10 -50 Q0 -53 -10 -50 Z", gold);
        for (const Point pearl : {Point{-12, -58.5}, {0, -61}, {12, -58.5}})
            inked(disc(pearl, 1.7), blanc);
        flower({33, -43});
    }

    // As with the king, the robe and the hand cover the foot of the shaft. The hair precedes the
    // head, and the cap is painted over the feather so that it hides the quill.
    void jack() {
        trace("M33 -8 L33 -54", 0x8A5A2B, 2.2);
        inked("M33 -62 L35.5 -54 L30.5 -54 Z M34 -49 Q38 -49 40 -53 Q44 -45 40 -38 Q38 -43 34 -43 Z", steel);
        robe();
        hand({33, -11});
        inked("M-13 -48 C-18 -42 -18 -33 -15 -29 L15 -29 C18 -33 18 -42 13 -48 Z", costume.hair);
        inked("M0 -23 L-9 -14 L-15 -22 L-6 -27 L6 -27 L15 -22 L9 -14 Z", blanc);
        head();
        trace("M-3.8 -30.5 Q0 -27 3.8 -30.5", lips, 1.3);
        inked("M5 -53 C8 -63 19 -65 26 -60 C21 -54 13 -52 5 -53 Z", gold);
        inked("M-13 -46 C-25 -50 -16 -60 -1 -59 C13 -59 21 -51 13 -46 Z", costume.robe);
        inked("M-13.5 -44.5 L-13.5 -48.5 Q0 -52 13.5 -48.5 L13.5 -44.5 Q0 -48 -13.5 -44.5 Z", costume.trim);
    }

private:
    // A scale of -1 about the origin is a half turn: a shape at (34, -10) is painted again at
    // (-34, 10).
    void flat(const Path& path, Color color) { piece.fill(path, color).fill(path.placed({}, -1), color); }
    void trace(const Path& path, Color color, double width) {
        piece.stroke(Path(path).add(path.placed({}, -1)), color, width);
    }
    void trace(std::string_view commands, Color color, double width) {
        trace(outline(commands), color, width);
    }
    // The outline follows the fill, which would otherwise cover the inner half of its width.
    void inked(const Path& path, Color color) {
        flat(path, color);
        trace(path, ink, 0.7);
    }
    void inked(std::string_view commands, Color color) { inked(outline(commands), color); }

    // The hem lies on y = 0, where it meets the robe of the turned half; the belt hides that seam.
    void robe() {
        inked("M-38 0 C-38 -14 -27 -21 -10 -23 L10 -23 C27 -21 38 -14 38 0 Z", costume.robe);
        flat(outline("M-13 0 L-10 -22 L10 -22 L13 0 Z"), costume.trim);
        trace("M-13 -1 L-10.5 -21 M13 -1 L10.5 -21 M-27 -1 Q-27 -11 -23 -18 M27 -1 Q27 -11 23 -18", gold,
              1.5);
    }

    void head() {
        inked(ellipse(Rect::centred(25, 28, {0, -38})), costume.skin);
        for (const double side : {-1.0, 1.0}) {
            flat(ellipse(Rect::centred(2.8, 3.6, {5 * side, -38.7})), night);
            flat(disc({8 * side, -34}, 2.3), lips.withAlpha(0.25));
        }
        trace("M0 -37.5 Q-2 -34 0.6 -33.8", costume.skin.darker(0.35), 0.8);
    }

    void hand(Point at) { inked(disc(at, 4), costume.skin); }

    void flower(Point at) {
        trace("M31 -11 Q35 -26 33 -40", 0x4C8A3A, 1.6);
        inked("M33.5 -25 Q35 -32 41 -32 Q40 -25 33.5 -25 Z", vert);
        // Petal centres are about 5.4 apart for a radius of 3.4, so neighbours overlap. They stop
        // 1.2 short of the middle, and the gold disc of radius 2.7 fills that hole.
        for (int petal = 0; petal < 5; ++petal)
            inked(disc(at + Point::polar(4.6, 72 * petal), 3.4), costume.trim.lighter(0.35));
        inked(disc(at, 2.7), gold);
        hand({31, -11});
    }

    // Held by reference, so the piece must outlive the bust.
    Piece& piece;
    Costume costume;
};

} // namespace

void courtFigure(Piece& piece, CodeCarte carte) {
    // The outline is its own half turn, (45, 22) answering (-45, -22), so it is painted once. The
    // notches at the upper left and lower right leave room for the indices.
    const Path panel =
        outline("M-24 -65.5 L41 -65.5 Q45 -65.5 45 -61.5 L45 22 L28 22 Q24 22 24 26 L24 65.5 L-41 65.5 "
                "Q-45 65.5 -45 61.5 L-45 -22 L-28 -22 Q-24 -22 -24 -26 Z");
    piece.fill(panel, 0xFFF5DA).stroke(panel, gold, 0.8);

    // Any rank other than king or queen is painted as a jack.
    Bust bust(piece, carte.enseigne);
    if (carte.rang == Rang::Roi)
        bust.king();
    else if (carte.rang == Rang::Dame)
        bust.queen();
    else
        bust.jack();

    // At 78 wide, the belt reaches just past the robe, which spans -38 to 38.
    const Path belt = rectangle(Rect::centred(78, 5), 2);
    piece.fill(belt, gold).stroke(belt, ink, 0.7);
    piece.fill(disc({}, 9.5), blanc).stroke(disc({}, 9.5), gold, 1.6);
    piece.fill(suit(carte.enseigne).placed({}, 0.125), suitColor(carte.enseigne));
}

} // namespace pof::motif
