/*
 * Draws an exercise where the pupil fills a bag with coloured marbles to reach a given
 * probability. The frame of `exo32` is the level: it chooses how the target is written, and
 * `commandes` uses the same number for the count of colours and the limit on marbles. The bag is
 * added outside the frames, so the three levels share it. It is built from back to front: back,
 * front, twelve hidden marbles, then the cord.
 */
#include "assets/Families.h"
#include "assets/devices/Billes.h"
#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"

namespace pof {
namespace {

using namespace theme;
using kit::Icon;

constexpr Color toile = 0xDDAE6C;
constexpr Color couture = 0x7A4E24;

/// The card of the steppers, whose place `Correc32` takes.
constexpr Rect carteCommandes{-185, -95.3, 680, 363.4};

// The back, its dark inside and the front all use this outline, so they keep the same edge when it
// changes.
Path ventre() {
    return outline("M-46 -112 C-84 -84 -138 -28 -143 62 C-147 138 -108 168 0 168 "
                   "C108 168 147 138 143 62 C138 -28 84 -84 46 -112 Z");
}

/// The whole outline, with the open neck and the dark inside that the marbles lie on.
void dos(Piece& p) {
    const Path col = outline("M-46 -108 C-56 -126 -72 -140 -80 -158 C-50 -176 50 -176 80 -158 "
                             "C72 -140 56 -126 46 -108 Z");
    // The outlines are stroked before the fills, which cover their inner half. The neck is filled
    // after the belly, and so hides the seam where the two overlap.
    p.stroke(col, couture, 7).stroke(ventre(), couture, 7).fill(ventre(), toile.darker(0.06));
    p.fill(col, linear({-80, 0}, {80, 0}, {toile.lighter(0.2), toile, toile.darker(0.16)}));
    p.fill(ellipse(Rect::centred(136, 20, {0, -157})), couture.darker(0.45));
    p.stroke(outline("M-40 -138 Q-30 -126 -26 -112 M2 -136 L1 -112 M42 -138 Q32 -126 28 -112"),
             couture.withAlpha(0.45), 3);
    // The belly again, at 0.92 of its size: the cloth stays visible around the dark as a rim.
    p.fill(ventre().placed({0, 4}, 0.92), radial({0, 50}, 170, {0x6B4522, 0x3A2410}));
}

void devant(Piece& p) {
    p.fill(ventre(), radial({-45, 10}, 230, {toile.lighter(0.3), toile, toile.darker(0.25)}));
    p.stroke(outline("M-30 -104 Q-62 -66 -78 -26 M-6 -104 Q-16 -76 -18 -50 M34 -104 Q70 -66 86 -22"),
             couture.withAlpha(0.3), 4);
    // Eighteen dashes starting 20 degrees apart close the circle, 18 × 20 = 360. Each spans 10
    // degrees and leaves a gap as wide.
    for (int point = 0; point < 18; ++point)
        p.stroke(Path().arc({0, 62}, 60, 20 * point, 10), couture, 3);
    p.fill(kit::starOutline({0, 64}, 40), couture).stroke(kit::starOutline({0, 64}, 40), couture, 6);
}

void cordon(Piece& p) {
    const Path corde = outline("M-52 -112 Q0 -100 52 -112 M50 -110 C74 -132 104 -122 92 -106 "
                               "C84 -98 64 -104 50 -110 C76 -100 96 -88 106 -66");
    // Two strokes on one path: the dark one, 11 wide, shows 2.5 units on each side of the light
    // one, 6 wide.
    p.stroke(corde, deep(violet).darker(0.3), 11).stroke(corde, violet.lighter(0.15), 6);
}

/// The front is opaque only while the bag is empty, so it lies under the marbles and does not dull them.
/// The slots `b01` to `b012` fill from the bottom, each row resting in the hollows of the one below.
void sac(Piece& p) {
    // Rows of 3, 4, 3 and 2 slots, from the bottom up. The order gives the marbles their numbers,
    // and a limit above 12 in `maxBilles` would need more slots here.
    constexpr std::array<Point, 12> places{{{-54, 126},
                                            {0, 128},
                                            {54, 126},
                                            {-81, 80},
                                            {-27, 81},
                                            {27, 81},
                                            {81, 80},
                                            {-54, 34},
                                            {0, 34},
                                            {54, 34},
                                            {-27, -13},
                                            {27, -13}}};
    p.fill(ellipse(Rect::centred(250, 30, {0, 164})), ink.withAlpha(0.16));
    dos(p.add("dos"));
    devant(p.add("devant"));
    int rang = 0;
    // The prefix already holds the zero, so the tenth marble is `b010`, not `b10`.
    for (const Point place : places)
        motif::bille(p.add(numerote("b0", ++rang), place), 25).setAlpha(0);
    cordon(p);
}

/// On the frame of a colour (`imageDe`), it shows a marble of that colour and its name.
void stepper(Piece& p) {
    for (const CouleurBille couleur : couleursDesBilles)
        p.onFrames(imageDe(couleur), [couleur](Piece& s) {
            const Color teinte = motif::teinteDe(couleur);
            kit::well(s, Rect::centred(204, 200), teinte.lighter(0.86), 20);
            motif::marble(s, {0, -52}, 36, teinte);
            kit::label(s, adjectif(couleur) + "s", Rect::centred(180, 30, {0, 1}), bold(23));
        });
    // Added outside the frames, so both buttons stay the same whatever the colour.
    kit::button(p, "btMoins", Rect::centred(84, 64, {-47, 56}), blanc, "", Icon::Minus);
    kit::button(p, "btPlus", Rect::centred(84, 64, {47, 56}), violet, "", Icon::Plus);
}

void commandes(Piece& p, int niveau) {
    const int nbCouleurs = niveau == 3 ? 3 : 2;
    const Rect bandeau = Rect::centred(648, 46, {0, -144});
    kit::panel(p, Rect::centred(carteCommandes.w, carteCommandes.h));
    kit::label(p,
               "Mets jusqu'à " + std::to_string(maxBilles(niveau)) +
                   " billes dans le sac. On en tire une au hasard.",
               bandeau, text(22))
        .setName("consigne");
    // Centres the row whatever its count: -109 and 109 for two colours, -218, 0 and 218 for three.
    // The 2.0 matters: in integers, 3 / 2 gives 1 and two steppers would stand at 0 and 218.
    for (int rang = 1; rang <= nbCouleurs; ++rang)
        stepper(p.add(numerote("stepper", rang), {(rang - (nbCouleurs + 1) / 2.0) * 218, -12}));
    kit::validateButton(p, "btValider", Rect::centred(240, 66, {0, 135}));

    // In the place of the instruction, which gives way to it.
    Piece& alerte = p.add("alerte").setAlpha(0);
    kit::well(alerte, bandeau, jaune, 23);
    kit::label(alerte, "Ton sac est vide : ajoute au moins une bille !", bandeau, bold(24));
}

void exo32(Piece& p) {
    constexpr Rect cible{215, -256, 260, 130};
    constexpr Point milieu = cible.centre();
    p.setBox(Rect::centred(990, 540));
    kit::panel(p, {-495, -270, 990, 158});
    kit::well(p, cible, violet.lighter(0.87));
    p.addText("val", {-470, -256, 665, 130}, text(33));

    const TextStyle chiffres = bold(50, deep(violet));
    p.onFrames(1, [=](Piece& e) {
        e.stroke(line(milieu - Point{30, 0}, milieu + Point{30, 0}), chiffres.color, 5);
        e.addText("num", Rect::centred(80, 54, milieu - Point{0, 31}), chiffres);
        e.addText("deno", Rect::centred(80, 54, milieu + Point{0, 31}), chiffres);
    });
    // Levels 2 and 3 have a single text in the whole target, still named `num`, and no `deno`:
    // code that fills the target must check the level first.
    p.onFrames({2, 3}, [=](Piece& e) { e.addText("num", cible, bold(66, chiffres.color)); });
    // These builders add to the frames that already hold the target. `niveau` is captured by
    // value, so each keeps its own level.
    for (int niveau = 1; niveau <= 3; ++niveau)
        p.onFrames(niveau,
                   [niveau](Piece& e) { commandes(e.add("commandes", carteCommandes.centre()), niveau); });
    sac(p.add("sac", {-346, 88}));
}

} // namespace

void addExo32(Assets& assets) {
    assets.add("Exo32", exo32);
    assets.add("Bille", [](Piece& p) { motif::bille(p, 30); });
}

} // namespace pof
