#pragma once

#include "assets/guidee/Page.h"

namespace pof::page {

struct Noeud {
    std::string texte;
    Color couleur;
};

/// One stage of an experiment: a column of the tree.
struct Epreuve {
    std::string titre;
    std::vector<Noeud> noeuds;
    double x;
    Size pastille;
};

/// "(T ; Bleu)".
std::string couple(const Noeud& debut, const Noeud& fin);

/// The last column of the tree: what each path gives.
struct Issues {
    std::string titre;
    double x;
    Size pastille;
    std::string (*texte)(const Noeud& debut, const Noeud& fin) = couple;
};

/// The tree of a two-stage experiment with its nodes named, on the board of the left column.
/// Paths are numbered from 0, from the top.
struct ArbreLegende {
    double xRacine;
    double yPremier; ///< The ordinate of the first leaf.
    double pas;      ///< From one leaf to the next.
    Epreuve premiere;
    Epreuve seconde;
    Issues issues;

    int nbChemins() const { return static_cast<int>(premiere.noeuds.size() * seconde.noeuds.size()); }
    const Noeud& debut(int chemin) const { return premiere.noeuds.at(chemin / seconde.noeuds.size()); }
    const Noeud& fin(int chemin) const { return seconde.noeuds.at(chemin % seconde.noeuds.size()); }
    double y(int chemin) const { return yPremier + chemin * pas; }
    std::string issue(int chemin) const { return issues.texte(debut(chemin), fin(chemin)); }
    Rect placeDeLIssue(int chemin) const {
        return Rect::centred(issues.pastille.w, issues.pastille.h, {issues.x, y(chemin)});
    }

    /// The board and the whole tree. The outcomes are the texts `i1`, `i2`...
    void dessine(Piece& p) const;
    /// The same with the last column left empty, on a board of that size.
    void dessineSansIssues(Piece& p, const Rect& planche) const;
    /// Draws one outcome again, on a patch of colour.
    void marque(Piece& p, int chemin, Color couleur) const;
    /// The same, and its path thick and in that colour.
    void surligne(Piece& p, int chemin, Color couleur) const;
};

/// A node: a rounded patch with its name.
void pastille(Piece& p, const Noeud& noeud, const Rect& place);

} // namespace pof::page
