#pragma once

#include "assets/Plateau.h"

namespace pof {

/// The labels `e1`, `e2`... of a drag page, and their slots. The page's `btValider` is in reach only
/// when a drop onto a slot has left every slot taken.
class GlisserDeposer : Plateau {
public:
    explicit GlisserDeposer(const Plateau& plateau) : Plateau(plateau) {}

    /// The slots are named `racine` and a number. A dragged label's centre stays within `limites`.
    void active(Piece& page, const std::string& racine, const Rect& limites, Callback aLaPrise = {});
    void desactive();
    /// The labels that lie on no slot fade out.
    void effaceLeReste();

    /// For each slot, the number of the label that sits on it; 0 if there is none.
    std::vector<int> numeros() const;
    /// The texts of the same labels.
    std::vector<std::string> textes() const;

private:
    struct Etiquette {
        PieceRef piece;
        Point depart;
    };

    void drag(const Etiquette& etiquette);
    void stopdrag(const Etiquette& etiquette);
    void checkPositions(const Etiquette& etiquette);
    void renvoie(const Etiquette& etiquette);
    void surveilleEtiquettes();

    std::vector<Etiquette> etiquettes;
    std::vector<PieceRef> emplacements;
    PieceRef btValider;
    Rect limites;
    Callback aLaPrise;
    /// From the press on a label until a label is next dropped onto a slot.
    bool isDrop = false;
};

} // namespace pof
