#pragma once

#include "ui/Clavier.h"

namespace pof {

/// The table of the sums of two dice, `tab`, whose cells the pupil fills with the keys-only keypad.
class TableDesSommes : Plateau {
public:
    struct Case {
        int ligne;
        int colonne;

        int somme() const { return ligne + colonne; }
        /// The name of its text, with "a", or of its mark, with "m".
        std::string nom(std::string_view racine) const { return numerote(racine, 10 * ligne + colonne); }
        bool operator==(const Case&) const = default;
    };
    struct Consigne {
        int nbFaces;
        Case exemple;   ///< It keeps its sum, and counts as filled.
        int aCompleter; ///< How many other cells the pupil must fill.
    };
    enum class Resultat { Faux, Suffisant, Complet };

    TableDesSommes(const Plateau& plateau, Clavier& clavier) : Plateau(plateau), clavier(clavier) {}

    static std::vector<Case> cases(int nbFaces);

    /// Empties the table of `page` and arms the keypad, whose Validate key shows once enough cells are
    /// filled.
    void active(Piece& page, const Consigne& consigne);
    /// Marks every filled cell right or wrong.
    Resultat corrige();
    void desactive();

private:
    TextField& texte(Case c) const { return tab->field(c.nom("a")); }
    bool estRemplie(Case c) const { return texte(c).text() != Clavier::vide; }
    void cible(Case c);
    void selectCaseTab(Case choisie);
    /// A cell typed into after a check loses its mark, which no longer speaks of what it holds.
    void apresSaisie();
    void surveilleEtape();

    Clavier& clavier;
    PieceRef page, tab;
    Consigne consigne{};
    Case courante{1, 1}; ///< The cell that the keys type into.
};

} // namespace pof
