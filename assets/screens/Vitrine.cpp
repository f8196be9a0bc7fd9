// The About box, the two layouts of the showcase, and its detail card.

#include "assets/Families.h"
#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"
#include "assets/screens/Applications.h"

namespace pof {
namespace {

using namespace theme;
using kit::Icon;

void btClose(Piece& p, Point centre, double cote) {
    kit::button(p, "btClose", Rect::centred(cote, cote, centre), blanc, "", Icon::Cross);
}

void about(Piece& p) {
    p.setBox(Rect::centred(720, 576)).setSolid();
    kit::panel(p, p.box(), blanc, 30);
    kit::well(p, {-348, -276, 696, 150}, sky, 20);
    motif::coin(p, {-272, -216}, 42, motif::Side::Pile);
    motif::coin(p, {-232, -185}, 46, motif::Side::Face);
    kit::label(p, "Pile ou Face", Rect::centred(420, 70, {40, -220}), bold(56));
    kit::label(p, "Mes premières probabilités", Rect::centred(420, 34, {40, -165}), text(25));
    btClose(p, {308, -236}, 56);

    kit::label(p,
               "Quinze exercices pour découvrir le hasard, de 9 à 12 ans.\n"
               "Tu n'as pas besoin de compte :\ntes résultats restent sur cet appareil.",
               {-330, -112, 660, 104}, text(23));
    p.stroke(line({-310, 6}, {310, 6}), rule, 2);
    kit::label(p, "Une question, une idée ? Demande à un adulte de nous écrire.", {-330, 18, 660, 36},
               bold(21));
    kit::button(p, "btMail", Rect::centred(300, 62, {-160, 98}), bleu, "Nous écrire", Icon::Mail);
    kit::button(p, "btPentaro", Rect::centred(300, 62, {160, 98}), bleu, "Notre site", Icon::Globe);
    kit::button(p, "btX", Rect::centred(300, 62, {-160, 174}), blanc, "Sur X", Icon::Bubble);
    kit::button(p, "btBS", Rect::centred(300, 62, {160, 174}), blanc, "Sur Bluesky", Icon::Bubble);
    kit::label(
        p, "Version " APP_VERSION "\nRéalisé avec Qt (licence LGPL 3) et la police Andika (licence OFL 1.1).",
        {-330, 220, 660, 52}, text(18, softInk));
}

constexpr int colonnes = 7;
constexpr Size cellule{160, 180};
/// The last row holds the titles of two lines.
constexpr Size grille{colonnes * cellule.w + 24, 4 * cellule.h + 44};

/// The boxes stand on a dark board, where their titles read both at rest and in white.
void boites(Piece& p, Point coin) {
    const Rect tableau{coin.x, coin.y, grille.w, grille.h};
    kit::board(p, tableau.grown(1), 22);
    // The white panel is only a frame, since a second layer of this size would slow the entrance.
    // Mirrored, the inner outline runs the other way round and makes a hole.
    const Path trou = rectangle(tableau, 22).mapped({-1, 0, 0, 1, 2 * tableau.centre().x, 0});
    p.fill(rectangle(p.box(), 32).add(trou), blanc);
    for (int id = 1; id <= nbApplications; ++id) {
        const int colonne = (id - 1) % colonnes, rang = (id - 1) / colonnes;
        Piece& boite =
            p.add(numerote("a", id), coin + Point{12 + (colonne + 0.5) * cellule.w, 114 + rang * cellule.h});
        boite.setBox({-cellule.w / 2, -96, cellule.w, cellule.h});
        boite.add("fond").fill(rectangle(boite.box(), 18), ink);
        boite.add("icone", {0, -40});
        boite.addText("titre", {0, 0, cellule.w, 56}, bold(22).top());
    }
}

constexpr auto nomVitrine = "Nos applis";
constexpr auto consigne = "Touche une appli pour la découvrir.";

/// For narrow windows: the heading is above the boxes.
void allApps(Piece& p) {
    constexpr double entete = 84;
    p.setBox(Rect::centred(grille.w + 24, grille.h + entete + 12));
    const Rect cadre = p.box();
    boites(p, {cadre.x + 12, cadre.y + entete});
    kit::icon(p, Icon::Apps, {cadre.x + 56, cadre.y + 44}, 38, ink);
    kit::label(p, nomVitrine, {cadre.x + 92, cadre.y + 8, 260, 70}, bold(44).left());
    kit::label(p, consigne, Rect::centred(460, 40, {0, cadre.y + 46}), text(25, softInk));
    btClose(p, {cadre.right() - 54, cadre.y + 43}, 62);
}

/// For wide windows: the heading is beside the boxes, which take the whole height.
void allAppsX(Piece& p) {
    constexpr double marge = 230;
    p.setBox(Rect::centred(grille.w + marge + 12, grille.h + 24));
    const Rect cadre = p.box();
    const double x = cadre.right() - marge / 2;
    boites(p, {cadre.x + 12, cadre.y + 12});
    kit::icon(p, Icon::Apps, {x, -130}, 84, ink);
    kit::label(p, nomVitrine, Rect::centred(190, 130, {x, -8}), bold(48));
    kit::label(p, consigne, Rect::centred(190, 110, {x, 122}), text(25, softInk));
    btClose(p, {cadre.right() - 62, cadre.y + 62}, 80);
}

void detail(Piece& p) {
    p.setBox(Rect::centred(512, 192)).setSolid().fill(rectangle(p.box(), 22), blanc);
    p.add("icone", {-188, -2});
    p.addText("titre", {-122, -84, 310, 40}, bold(28).left());
    p.addText("description", {-122, -38, 364, 58}, text(19).left());
    kit::button(p, "btNaviguer", {-122, 30, 230, 50}, bleu, "Voir sa page", Icon::Globe);
    btClose(p, {222, -62}, 46);
}

} // namespace

void addVitrine(Assets& assets) {
    assets.add("About", about);
    assets.add("AllApps", allApps);
    assets.add("AllAppsX", allAppsX);
    assets.add("Detail", detail);
}

} // namespace pof
