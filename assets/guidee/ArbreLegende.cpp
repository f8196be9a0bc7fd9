/*
 * Draws the tree of a two-stage experiment and highlights its paths. Every position comes from the
 * path number through `trace`: leaves are evenly spaced, and each parent stands at the middle of
 * its children. The drawing and the highlight share this geometry, so a highlight fits a tree with
 * the same fields, and it must be drawn after that tree to cover it.
 */
#include "assets/guidee/ArbreLegende.h"

namespace pof::page {
namespace {

using namespace theme;

/// The root and the two nodes of a path.
struct Chemin {
    Point racine;
    Rect debut;
    Rect fin;

    Path premiereBranche() const { return line(racine, {debut.x, debut.centre().y}); }
    Path secondeBranche() const { return line({debut.right(), debut.centre().y}, {fin.x, fin.centre().y}); }
};

Chemin trace(const ArbreLegende& arbre, int chemin) {
    const int fratrie = static_cast<int>(arbre.seconde.noeuds.size());
    // The first path with the same first node. With three tokens, path 4 gives 4 - 1 = 3, and the
    // node is centred on paths 3 to 5, level with path 4. The second stage must have at least one
    // node, or this divides by zero.
    const int aine = chemin - chemin % fratrie;
    const auto milieu = [&](int premier, int nombre) {
        return arbre.y(premier) + (nombre - 1) * arbre.pas / 2;
    };
    const auto place = [](const Epreuve& epreuve, double y) {
        return Rect::centred(epreuve.pastille.w, epreuve.pastille.h, {epreuve.x, y});
    };
    return {{arbre.xRacine, milieu(0, arbre.nbChemins())},
            place(arbre.premiere, milieu(aine, fratrie)),
            place(arbre.seconde, arbre.y(chemin))};
}

void titre(Piece& p, const std::string& texte, double x) {
    // Titles hang from the top of `gauche`, whatever board is passed to `dessineSansIssues`, so
    // that board should keep the same top edge.
    kit::label(p, texte, Rect::centred(130, 26, {x, gauche.y + 21}), bold(21, blanc));
}

} // namespace

std::string couple(const Noeud& debut, const Noeud& fin) {
    return "(" + debut.texte + " ; " + fin.texte + ")";
}

void pastille(Piece& p, const Noeud& noeud, const Rect& place) {
    // Below a contrast of 4.5 the patch takes the deep shade, and the colour of the text is chosen
    // again for it.
    const bool lisible = contrast(textOn(noeud.couleur), noeud.couleur) >= 4.5;
    const Color fond = lisible ? noeud.couleur : deep(noeud.couleur);
    p.fill(rectangle(place, 0.3 * place.h), fond);
    kit::label(p, noeud.texte, place, bold(std::clamp(0.62 * place.h, 20.0, 32.0), textOn(fond)));
}

void ArbreLegende::dessine(Piece& p) const {
    dessineSansIssues(p, gauche);
    for (int chemin = 0; chemin < nbChemins(); ++chemin)
        p.addText(numerote("i", chemin + 1), placeDeLIssue(chemin), bold(20, blanc), issue(chemin));
}

void ArbreLegende::dessineSansIssues(Piece& p, const Rect& planche) const {
    kit::board(p, planche, 16);
    Path branches;
    for (int chemin = 0; chemin < nbChemins(); ++chemin) {
        // Sibling paths share their first branch, so it is added once, with the eldest.
        if (chemin % seconde.noeuds.size() == 0)
            branches.add(trace(*this, chemin).premiereBranche());
        branches.add(trace(*this, chemin).secondeBranche());
    }
    p.stroke(branches, blanc, 2).fill(disc(trace(*this, 0).racine, 6), blanc);
    for (int chemin = 0; chemin < nbChemins(); ++chemin) {
        if (chemin % seconde.noeuds.size() == 0)
            pastille(p, debut(chemin), trace(*this, chemin).debut);
        pastille(p, fin(chemin), trace(*this, chemin).fin);
    }
    titre(p, premiere.titre, premiere.x);
    titre(p, seconde.titre, seconde.x);
    titre(p, issues.titre, issues.x);
}

void ArbreLegende::marque(Piece& p, int chemin, Color couleur) const {
    pastille(p, {issue(chemin), couleur}, placeDeLIssue(chemin));
}

void ArbreLegende::surligne(Piece& p, int chemin, Color couleur) const {
    const Chemin parcours = trace(*this, chemin);
    p.stroke(parcours.premiereBranche().add(parcours.secondeBranche()), couleur, 5)
        .fill(disc(parcours.racine, 8), couleur);
    marque(p, chemin, couleur);
}

} // namespace pof::page
