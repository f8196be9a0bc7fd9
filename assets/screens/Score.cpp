// The top bars of a series and its end screen.

#include "assets/Families.h"
#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;
using kit::Icon;

/// The counter and the score, from x = `gauche` to `gauche` + 600.
void compteurEtScore(Piece& p, double gauche) {
    // Positions are relative to `gauche`, so bars of different widths share this layout and the
    // same child names.
    kit::label(p, "Question", {gauche + 22, -30, 104, 60}, text(23, softInk).left());
    // Right-aligned up to gauche + 170, while `val2` is left-aligned from gauche + 172, so the two
    // numbers stay side by side whatever their digits.
    p.addText("val1", {gauche + 122, -30, 48, 60}, bold(34).right());
    p.addText("val2", {gauche + 172, -27, 54, 60}, text(24, softInk).left());
    p.stroke(line({gauche + 238, -18}, {gauche + 238, 18}), rule, 2);

    Piece& scores = p.add("scores", {gauche + 336, 0});
    kit::label(scores, "Score", {-78, -30, 70, 60}, text(23, softInk).left());
    kit::well(scores, {-3, -13, 156, 26}, mist.mixed(rule, 0.5), 9);
    // The bar's left edge is at its own origin, so scaling it in x leaves that edge in place. The
    // well around it is 3 larger on each side.
    scores.add("barre").setBox({0, -10, 150, 20}).fill(rectangle({0, -10, 150, 20}, 6), vert);
    scores.addText("val", {160, -30, 88, 60}, bold(29));
}

void infos11(Piece& p) {
    p.setBox(Rect::centred(600, 100));
    kit::panel(p, Rect::centred(600, 64), blanc, 32);
    compteurEtScore(p, -300);
}

// The shared part ends at -395 + 600 = 205 and the difficulty badge runs from 213 to 385, so
// neither can widen much without touching the other.
void infos33(Piece& p) {
    p.setBox(Rect::centred(790, 100));
    kit::panel(p, Rect::centred(790, 64), blanc, 32);
    compteurEtScore(p, -395);
    Piece& clipNiveau = p.add("clipNiveau", {299, 0});
    kit::well(clipNiveau, Rect::centred(172, 46), sky, 23);
    // Frame n of the badge shows difficulty n; the level is captured by value for each frame.
    for (int niveau = 1; niveau <= 3; ++niveau)
        clipNiveau.onFrames(niveau, [niveau](Piece& c) {
            kit::label(c, numerote("Difficulté ", niveau), Rect::centred(160, 46), bold(23));
        });
}

// The score field is created without text.
void finExo(Piece& p) {
    p.setBox(Rect::centred(440, 280));
    kit::panel(p, p.box());
    kit::label(p, "C'est terminé ! Ton score :", Rect::centred(400, 36, {0, -108}), bold(25));
    p.addText("scoreT", Rect::centred(400, 70, {0, -52}), bold(60, deep(violet)));
    Piece& etoiles = kit::stars(p, "fiveStars", {0, 16}, 5, 47, 60);
    // The stars are reached by the names `s1` to `s5`, so this bound must match the count of 5
    // passed to `kit::stars`. They start at 0.3 of their size.
    for (int rang = 1; rang <= 5; ++rang)
        etoiles[numerote("s", rang)].setScale(0.3);
    kit::button(p, "btRefaire", Rect::centred(186, 56, {-101, 92}), vert, "Refaire", Icon::Redo);
    kit::button(p, "btQuitter", Rect::centred(186, 56, {101, 92}), blanc, "Quitter", Icon::Home);
}

} // namespace

void addScore(Assets& assets) {
    assets.add("Infos11", infos11);
    assets.add("Infos33", infos33);
    assets.add("FinExo", finExo);
}

} // namespace pof
