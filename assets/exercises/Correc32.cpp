// The correction of exercise 32: frame 1 for a right bag, frames 2 to 4 for a wrong one at levels 1 to 3.

#include "assets/Families.h"
#include "assets/devices/Billes.h"
#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;

/// The origin is the middle of the right edge.
constexpr Rect carte{-680, -181.7, 680, 363.4};
constexpr TextStyle courant = text(21).left();

void bonSac(Piece& p) {
    const double x = carte.centre().x;
    kit::verdictFrame(p, carte, true);
    kit::verdictBadge(p, {x, -86}, 110, true);
    kit::label(p, "Bravo, c'est juste !", Rect::centred(600, 60, {x, 16}), bold(42, deep(vert)));
    kit::label(p, "Ton sac donne bien la probabilité demandée.", Rect::centred(620, 40, {x, 70}), text(26));
    kit::tapHint(p, Rect::centred(600, 26, {x, 158}), 19);
}

/// A sentence that leads to a fraction and, if `suite` has a name, to what follows the fraction.
void versFraction(Piece& p, const std::string& phrase, int numero, const std::string& suite, double y,
                  Color couleur) {
    const double x = suite.empty() ? -190 : -216;
    const TextStyle chiffres = bold(25, deep(couleur));
    p.addText(phrase, {-654, y - 30, x + 654 - 34, 60}, courant.right());
    p.add(numero == 1 ? "trait" : "", {x, y}).stroke(line({-18, 0}, {18, 0}), chiffres.color, 2.5);
    p.addText(numerote("num", numero), Rect::centred(44, 28, {x, y - 15}), chiffres);
    p.addText(numerote("deno", numero), Rect::centred(44, 28, {x, y + 16}), chiffres);
    if (!suite.empty())
        p.addText(suite, {x + 32, y - 18, 160, 36}, chiffres.left());
}

/// A marble `bille3`, `bille4`... before each of the fields `val3`, `val4`...
void couleursProposees(Piece& p, int nbCouleurs, double y) {
    for (int rang = 0; rang < nbCouleurs; ++rang) {
        const Point place{-638.0 + rang * (nbCouleurs == 3 ? 213 : 200), y};
        motif::bille(p.add(numerote("bille", 3 + rang), place), 14);
        p.addText(numerote("val", 3 + rang), {place.x + 20, y - 15, 172, 30}, courant);
    }
}

void mauvaisSac(Piece& p, int niveau) {
    kit::verdictFrame(p, carte, false);
    kit::verdictBadge(p, {-634, -139}, 54, false);
    p.addText("val1", {-596, -171, 540, 60}, text(22));
    versFraction(p, "val2", 1, niveau == 1 ? "" : "dec1", -76, rouge);

    kit::well(p, {-668, -38, 656, 182}, blanc);
    kit::label(p, "Tu pouvais mettre dans le sac, par exemple :", {-652, -32, 624, 30}, bold(21, deep(vert)));
    if (niveau == 3) {
        couleursProposees(p, 3, 20);
        p.addText("val6", {-652, 40, 624, 30}, bold(21));
        versFraction(p, "val7", 2, "val8", 107, vert);
    } else {
        couleursProposees(p, 2, 30);
        p.addText("val5", {-246, 15, 228, 30}, bold(21).left());
        versFraction(p, "val6", 2, niveau == 1 ? "" : "val7", 98, vert);
    }
    kit::tapHint(p, Rect::centred(600, 26, {carte.centre().x, 161}), 19);
}

void correc32(Piece& p) {
    p.setBox(carte).onFrames(1, bonSac);
    for (int niveau = 1; niveau <= 3; ++niveau)
        p.onFrames(niveau + 1, [niveau](Piece& c) { mauvaisSac(c, niveau); });
}

} // namespace

void addCorrec32(Assets& assets) {
    assets.add("Correc32", correc32);
}

} // namespace pof
