/*
 * Lays out a tree diagram from its leaves: they are evenly spaced in one column, and the height of
 * a node follows from the leaves it leads to. The drawing is made in units of its own, with leaves
 * 30 apart, then scaled to the box and centred on the target.
 */
#include "devices/Arbre.h"

#include "common/Nombres.h"
#include "common/Palette.h"

namespace pof {
namespace {

constexpr double pasDesFeuilles = 30;
constexpr double rayon = 5;
constexpr double marge = 20;

void drawLine(Piece& branches, Point de, Point a) {
    branches.stroke(line(de, a), blanc, 2);
}

void addCircle(Piece& arbre, std::string nom, Point centre) {
    arbre.add(std::move(nom), centre).fill(disc({}, rayon), blanc);
}

} // namespace

Piece& traceArbre(Piece& exercice, int b1, int b2, int b3, Size boite) {
    const std::vector<int> etapes = b3 > 0 ? std::vector{b1, b2, b3} : std::vector{b1, b2};
    const int nbFeuilles = b1 * b2 * (b3 > 0 ? b3 : 1);
    // Chosen so that, once the column of leaves is scaled to about the box height, a level is
    // about a box share less the margin wide. For 2 levels, 4 leaves and a 200 by 100 box: (100 -
    // 20) * 3 * 30 / 100 = 72.
    const double dx =
        (boite.w / static_cast<double>(etapes.size()) - marge) * (nbFeuilles - 1) * pasDesFeuilles / boite.h;
    // A node lies halfway between the first and the last of the leaves under it.
    const auto noeud = [&](int profondeur, int rang, int nbNoeuds) {
        const double feuilles = static_cast<double>(nbFeuilles) / nbNoeuds;
        // With 2 then 3 branches, node 1 of depth 1 covers leaves 3 to 5: 5 + 30 * (3 + 1) = 125,
        // the height of leaf 4.
        return Point{profondeur * dx, rayon + pasDesFeuilles * (rang * feuilles + (feuilles - 1) / 2)};
    };

    Piece& arbre = exercice.add("arbre");
    Piece& branches = arbre.add("branches");
    addCircle(arbre, "racine", noeud(0, 0, 1));
    int profondeur = 0;
    int nbNoeuds = 1;
    for (const int nbBranches : etapes) {
        ++profondeur;
        nbNoeuds *= nbBranches;
        for (int rang = 0; rang < nbNoeuds; ++rang) {
            const Point bout = noeud(profondeur, rang, nbNoeuds);
            // Integer division finds the parent: with 3 branches each, nodes 3, 4 and 5 hang from
            // node 1.
            drawLine(branches, noeud(profondeur - 1, rang / nbBranches, nbNoeuds / nbBranches), bout);
            addCircle(arbre, profondeur == std::ssize(etapes) ? numerote("feuille", rang + 1) : "noeud",
                      bout);
        }
    }

    arbre.scaleToFit({boite.w - marge, boite.h - marge});
    return arbre.setPosition(exercice["cible"].position() - Point{arbre.width(), arbre.height()} * 0.5);
}

} // namespace pof
