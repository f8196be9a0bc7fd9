/*
 * Draws a screen whose frame number is the number of a category: that frame picks the white tab,
 * the two texts and the device in the left well. exo12 calls the helpers from back to front,
 * because later drawing covers earlier drawing, and they share the rectangles declared at the top.
 * The tabs, example buttons, tick boxes and validate button stay on the screen in each frame. The
 * example buttons and tick boxes have frames of their own, apart from those of the screen.
 */
#include "assets/Families.h"
#include "assets/devices/Cartes.h"
#include "assets/devices/Cible.h"
#include "assets/devices/Des.h"
#include "assets/devices/Monnaie.h"
#include "assets/devices/Roue.h"
#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"
#include "assets/screens/Categories12.h"

namespace pof {
namespace {

using namespace theme;

constexpr Rect page{-512, -338, 1024, 644};
// The page meets the tabs at this height. A tab starts at -334 and is 72 high, so it ends exactly
// here.
constexpr double hautDuFond = -262;
constexpr Rect table{-498, -164, 396, 458};
constexpr Rect ardoise{-86, -164, 584, 376};

Rect onglet(Categorie12 categorie) {
    // The tabs are 143 apart and 138 wide, which leaves gaps of 5. Number 1 runs from -498 to
    // -360, its left edge in line with the table's.
    return {-498.0 + 143 * (numero(categorie) - 1), page.y + 4, 138, hautDuFond - page.y - 4};
}

/// The tab runs on under the band, which hides its lower corners.
void fondOnglet(Piece& p, Categorie12 categorie, Color couleur, double marge = 0) {
    const Rect place = onglet(categorie);
    // The radius grows with the margin, so an outline drawn with a margin of 4 keeps the same
    // thickness round the corners.
    p.fill(rectangle(Rect{place.x, place.y, place.w, place.h + 20}.grown(marge), 16 + marge), couleur);
}

void onglets(Piece& p) {
    for (const Categorie12 categorie : categories12)
        fondOnglet(p, categorie, 0x9AC8E3);
    // The band also runs on below the page, which overshoots as it slides in.
    Piece& fond = p.add("fond");
    // The strip is 8 high but the white starts halfway down it, so a green line of 4 remains above
    // the page.
    fond.fill(rectangle({page.x, hautDuFond - 4, page.w, 8}), vert);
    fond.fill(rectangle({page.x, hautDuFond, page.w, page.bottom() - hautDuFond + 60}), blanc);
    for (const Categorie12 categorie : categories12)
        p.onFrames(numero(categorie), [categorie](Piece& f) {
            fondOnglet(f, categorie, vert, 4);
            fondOnglet(f, categorie, blanc);
            // Opens the chosen tab into the page. Its green outline reaches down to -238 and is
            // 146 wide; this white patch, 150 wide and down to -236, hides the part below the
            // band.
            f.fill(rectangle({onglet(categorie).x - 6, hautDuFond, 150, 26}), blanc);
        });

    for (const Categorie12 categorie : categories12) {
        const Rect place = onglet(categorie);
        Piece& bouton = p.add(numerote("btMenu", numero(categorie)), place.centre());
        imageCategorie(bouton.setBox(Rect::centred(place.w, place.h)), categorie, {-40, -1}, 44);
        kit::label(bouton, ficheCategorie(categorie).nom, {-14, -28, 80, 28}, bold(21));
        // The stars are children of the screen, not of the button, so their place is counted from
        // the tab's centre.
        kit::stars(p, numerote("star", numero(categorie)), place.centre() + Point{26, 13}, nbExemples12, 18,
                   18.5);
    }
}

/// Frame 2 of a button marks the example on display.
void boutonsExemples(Piece& p) {
    for (int exemple = 1; exemple <= nbExemples12; ++exemple) {
        Piece& bouton =
            p.add(numerote("btExe", exemple), {-130.0 + 78 * exemple, -211}).setBox(Rect::centred(68, 64));
        for (const int image : {1, 2})
            bouton.onFrames(image, [=](Piece& b) {
                kit::buttonFace(b, b.box(), image == 1 ? blanc : bleu, std::to_string(exemple));
            });
    }
}

/// Frame 2 of a box adds the badge of the true statement, and frame 3 that of a wrong choice.
void affirmations(Piece& p) {
    for (int k = 1; k <= 3; ++k) {
        // The rows fall at -35, 62 and 159. A rule drawn 48.5 above a row lies midway between two
        // of them, at 13.5 for the second row.
        const double y = ardoise.y + 32 + 97 * k;
        if (k > 1)
            p.stroke(line({ardoise.x + 20, y - 48.5}, {ardoise.right() - 20, y - 48.5}), rule, 1.5);
        Piece& box = kit::tickBox(p, numerote("c", k), {ardoise.x + 32, y}, {568, 88}, 24);
        // The words stop at 466, clear of the badge, which is centred on 517 and starts near 499.
        box["val"].setBox({0, 0, 466, 88});
        for (const int image : {2, 3})
            box.onFrames(image, [image](Piece& b) { kit::verdictBadge(b, {517, 0}, 36, image == 2); });
    }
}

void textes(Piece& p, Categorie12 categorie) {
    const FicheCategorie& fiche = ficheCategorie(categorie);
    kit::label(p, fiche.consigne, {table.x, -206, table.w, 32}, text(19, softInk));
    kit::label(p, fiche.experience, {ardoise.x + 16, ardoise.y + 8, ardoise.w - 32, 34}, bold(24, blanc));
}

/// The coins, and their two sides in the lower corners, to be told apart before any toss.
void pieces(Piece& p) {
    Piece& legende = p.add("legende");
    for (const motif::Side side : {motif::Side::Pile, motif::Side::Face}) {
        const Point place{table.centre().x + (side == motif::Side::Pile ? -138 : 138), table.bottom() - 46};
        motif::coin(legende, place - Point{0, 20}, 26, side);
        kit::label(legende, side == motif::Side::Pile ? "côté Pile" : "côté Face",
                   Rect::centred(104, 28, place + Point{0, 22}), text(20, softInk));
    }
    piecesDeMonnaie(p, table.centre().x);
}

// Four categories put a device around the table's centre, x = -300. The frame for Cartes adds only
// a hint, placed outside the table.
void supports(Piece& p) {
    const double x = table.centre().x;
    p.onFrames(numero(Categorie12::De), [x](Piece& f) {
        supportPatron(f, "patron", {x - 94, 166}, 57);
        kit::label(f, "Voici les six faces du dé.", {x - 10, 186, 170, 60}, text(20, softInk));
        supportDe(f, "cible", {x + 68, 6}, 110);
    });
    p.onFrames(numero(Categorie12::Pieces), pieces);
    p.onFrames(numero(Categorie12::Roue), [](Piece& f) { supportRoue(f, "roue", table.centre(), 370); });
    p.onFrames(numero(Categorie12::Cible), [x](Piece& f) { supportCible(f, "cible", {x, 12}, 1.62); });
    p.onFrames(numero(Categorie12::Cartes), [](Piece& f) {
        kit::label(f, consigneBtCartes, {228, -251, 124, 80}, text(19, softInk).right());
    });
}

void exo12(Piece& p) {
    onglets(p.setBox(page));
    kit::well(p.add("table"), table, mist, 20);
    kit::tickSheet(p, ardoise, 76);
    kit::label(p, "Coche la seule phrase vraie.", {ardoise.x, ardoise.y + 42, ardoise.w, 30}, text(21, rule));
    p.addText("exemple", {table.x, -248, table.w, 42}, bold(30, deep(vert)));
    boutonsExemples(p);
    affirmations(p);
    // The button spans 226 to 294, so its lower edge lines up with the table's.
    kit::validateButton(p, "btValider", Rect::centred(250, 68, {ardoise.centre().x, 260}));
    for (const Categorie12 categorie : categories12)
        p.onFrames(numero(categorie), [categorie](Piece& f) { textes(f, categorie); });
    supports(p);
}

} // namespace

void addExo12(Assets& assets) {
    assets.add("Exo12", exo12);
}

} // namespace pof
