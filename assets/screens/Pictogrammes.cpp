/*
 * Draws the picture that stands for an exercise, chosen by its number. `pictogramme` finds the
 * drawing function in a table and hands it a new child piece, already placed and scaled, so the
 * functions work in fixed coordinates and ignore where the picture ends up. They share a few
 * helpers for a badge, a playing card and a line with three marks, and take coins, dice, wheels
 * and marbles from the motifs. Later shapes cover earlier ones, so the order of calls is part of
 * each drawing. Angles start at the top and turn clockwise.
 */
#include "assets/screens/Pictogrammes.h"

#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"

#include <map>

// Each pictogram is drawn in a square from -50 to 50.
namespace pof {
namespace {

using namespace theme;

// The white disc, 2.5 larger, leaves a rim that sets the badge off from what lies below. The sign
// scales with the radius: 19 gives a text size of 28.5.
void bulle(Piece& p, Point centre, double rayon, Color couleur, const std::string& signe) {
    p.fill(disc(centre, rayon + 2.5), blanc).fill(disc(centre, rayon), couleur);
    kit::label(p, signe, Rect::centred(2 * rayon, 2 * rayon, centre), bold(1.5 * rayon, textOn(couleur)));
}

// The border and the suit take the same centre and angle, so that the sign stays in the middle of
// a tilted card.
void carte(Piece& p, Point centre, double angle, Enseigne enseigne) {
    const Path bord = rectangle(Rect::centred(44, 62), 6).placed(centre, 1, angle);
    p.fill(bord, blanc).stroke(bord, softInk, 1.6);
    p.fill(motif::suit(enseigne).placed(centre, 0.27, angle), motif::suitColor(enseigne));
}

void ligne(Piece& p, double y) {
    p.stroke(line({-43, y}, {43, y}), ink, 4.5);
    // The list's type is deduced from its first entry, which is why that one spells out std::pair
    // and the others need not.
    for (const auto& [x, couleur] : {std::pair{-42.0, rouge}, {0.0, bleu2}, {42.0, vert}})
        p.fill(disc({x, y}, 8.5), ink).fill(disc({x, y}, 5.5), couleur);
}

void hasardOuPas(Piece& p) {
    motif::coin(p, {-8, 8}, 39, motif::Side::Face);
    bulle(p, {28, -27}, 19, violet, "?");
}

void aToiDEssayer(Piece& p) {
    motif::wheel(p, {-14, -9}, 35, {rouge, jaune, bleu, vert});
    motif::die(p, {24, 22}, 54);
}

// Five segments of 36 degrees fill the half turn from -90 to 90. The outer arc spans 34 degrees
// and the inner one 32, run backwards to close the shape. This leaves gaps of 2 degrees at radius
// 50 and 4 at radius 26, both about 1.8 units wide. The needle, at 38 degrees, falls in the fourth
// segment, from 18 to 54.
void probableOuPas(Piece& p) {
    constexpr Point pivot{0, 24};
    double angle = -90;
    for (const Color couleur : {rouge, orange, jaune, bleu2, vert}) {
        p.fill(Path().arc(pivot, 50, angle + 1, 34).arc(pivot, 26, angle + 34, -32).close(), couleur);
        angle += 36;
    }
    p.stroke(line(pivot, pivot + Point::polar(40, 38)), ink, 6).fill(disc(pivot, 9), ink);
}

void ligneDesChances(Piece& p) {
    ligne(p, 28);
    // The pin starts at its tip, and its arc runs from 230 over 260 degrees to 130, leaving an
    // opening centred on straight down. Closing the path joins the arc back to the tip, halfway
    // between the middle and right marks.
    p.fill(Path().moveTo({21, 20}).arc({21, -18}, 23, 230, 260).close(), violet)
        .fill(disc({21, -18}, 10), blanc);
}

void combienDIssues(Piece& p) {
    carte(p, {-24, 6}, -18, Enseigne::Trefle);
    carte(p, {0, -2}, 0, Enseigne::Carreau);
    carte(p, {24, 6}, 18, Enseigne::Pique);
}

// The rows are 33 apart, at y = -33, 0 and 33. The even values 2 and 4 get a green box with a
// tick, and 3 a plain one.
void bonnesIssues(Piece& p) {
    for (int valeur = 2; valeur <= 4; ++valeur) {
        const double y = (valeur - 3) * 33;
        motif::dieFace(p, {20, y}, 30, valeur);
        p.fill(rectangle(Rect::centred(26, 26, {-18, y}), 6), valeur == 3 ? rule : vert);
        kit::icon(p, valeur == 3 ? kit::Icon::None : kit::Icon::Tick, {-18, y}, 17, night);
    }
}

// The tail starts at y = 10, inside the bubble that ends at 13, so no seam shows between them.
void quiz(Piece& p) {
    p.fill(rectangle({-47, -45, 76, 58}, 16), violet).fill(outline("M-30 10 L-34 32 L-8 10 Z"), violet);
    kit::label(p, "Quiz", {-45, -45, 72, 58}, bold(28, blanc));
    motif::die(p, {25, 24}, 50, rouge);
}

// Two of the six entries are orange, kept apart by the pale ones.
void combienDeChances(Piece& p) {
    motif::wheel(p, {0, 4}, 45, {orange, mist, orange, mist, mist, mist});
}

void deAQuatreFaces(Piece& p) {
    motif::tetrahedron(p, {}, 92, 4);
}

void colorieLesBilles(Piece& p) {
    motif::marble(p, {-23, -22}, 22, rouge);
    motif::marble(p, {23, -22}, 22, bleu);
    motif::marble(p, {-23, 24}, 22, vert);
    motif::marble(p, {23, 24}, 22, blanc);
}

// Each connecting line starts at the centre of its card and is drawn first, so the card hides the
// upper part. It ends at x = -21 or 21, halfway between two marks of the line.
void rangeLesEvenements(Piece& p) {
    ligne(p, 34);
    for (const auto& [centre, couleur] : {std::pair{Point{-26, -2}, orange}, {Point{24, -26}, violet}}) {
        p.stroke(line(centre, {centre.x < 0 ? -21.0 : 21.0, 28}), softInk, 2.5);
        p.fill(rectangle(Rect::centred(48, 30, centre), 7), couleur);
        p.stroke(outline("M-14 -5 L14 -5 M-14 5 L4 5").placed(centre), blanc, 4);
    }
}

void sacDeBilles(Piece& p) {
    p.fill(outline("M-12 -26 L-24 -47 Q0 -38 24 -47 L12 -26 C52 -4 56 48 0 48 C-56 48 -52 -4 -12 -26 Z"),
           0xD9A866);
    p.stroke(line({-15, -26}, {15, -26}), 0x8A5A2B, 6);
    motif::marble(p, {-15, 24}, 14, rouge);
    motif::marble(p, {15, 24}, 14, vert);
    motif::marble(p, {0, 0}, 14, bleu);
}

// The pale quarter, from 270 to 360 degrees, leaves three quarters violet, which must agree with
// the fraction 3/4. That fraction is centred on the sheet: 9 + 41 / 2 = 29.5 and -6 + 56 / 2 = 22.
void calculeLaProbabilite(Piece& p) {
    p.fill(disc({-12, -8}, 38), violet).fill(sector({-12, -8}, 35, 270, 90), mist);
    p.fill(rectangle({9, -6, 41, 56}, 9), ink).fill(rectangle({11, -4, 37, 52}, 7), blanc);
    kit::fraction(p, "3", "4", {29.5, 22}, bold(22));
}

void sommeDeDeuxDes(Piece& p) {
    motif::die(p, {-21, -17}, 62, violet);
    motif::die(p, {21, 18}, 62, orange);
}

void roueEtJeton(Piece& p) {
    motif::wheel(p, {-9, -3}, 40, {rouge, vert, jaune, marron, orange});
    p.fill(disc({28, 28}, 22), blanc)
        .fill(disc({28, 28}, 20), bleu.darker(0.25))
        .fill(disc({28, 28}, 16), bleu);
    p.fill(kit::starOutline({28, 29}, 11), blanc);
}

} // namespace

// The table is built once, on the first call. A number without an entry makes `at` throw
// std::out_of_range, before the child piece is added.
void pictogramme(Piece& parent, int numExo, Point centre, double taille) {
    static const std::map<int, void (*)(Piece&)> dessins{
        {11, hasardOuPas},
        {12, aToiDEssayer},
        {13, probableOuPas},
        {14, ligneDesChances},
        {15, combienDIssues},
        {21, bonnesIssues},
        {22, quiz},
        {23, combienDeChances},
        {24, deAQuatreFaces},
        {25, colorieLesBilles},
        {31, rangeLesEvenements},
        {32, sacDeBilles},
        {33, calculeLaProbabilite},
        {34, sommeDeDeuxDes},
        {35, roueEtJeton},
    };
    // The drawings are 100 units wide, so a `taille` of 180 gives a scale of 1.8.
    dessins.at(numExo)(parent.add({}, centre).setScale(taille / 100));
}

} // namespace pof
