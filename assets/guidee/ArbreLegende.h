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

/// The tree of a two-stage experiment with its nodes named, to be drawn on a board.
/// Paths are numbered from 0, from the top.
struct ArbreLegende {
    double xRacine;
    double yPremier; ///< The ordinate of the first leaf.
    double pas;      ///< From one leaf to the next.
    Epreuve premiere;
    Epreuve seconde;

    int nbChemins() const { return static_cast<int>(premiere.noeuds.size() * seconde.noeuds.size()); }
    const Noeud& debut(int chemin) const { return premiere.noeuds.at(chemin / seconde.noeuds.size()); }
    const Noeud& fin(int chemin) const { return seconde.noeuds.at(chemin % seconde.noeuds.size()); }
    double y(int chemin) const { return yPremier + chemin * pas; }
    /// "(T ; Bleu)".
    std::string issue(int chemin) const {
        return "(" + debut(chemin).texte + " ; " + fin(chemin).texte + ")";
    }

    void dessine(Piece& p) const;
    /// The title of a column, above the first leaf.
    void titre(Piece& p, const std::string& texte, double x) const;
    /// Draws one path again, thick and in colour.
    void surligne(Piece& p, int chemin, Color couleur) const;
};

/// A node: a rounded patch with its name.
void pastille(Piece& p, const Noeud& noeud, const Rect& place);

} // namespace pof::page
