#pragma once

#include "assets/Plateau.h"
#include "devices/QuestionBilles.h"

namespace pof {

/// Marks a place on a line: shows its highlight alone, with the marker `letA` above it.
void setProbaLigne25(Piece& ligne, ZoneProba zone);

/// Shows a colouring on the marbles `b1` to `b9` of a row: the red ones, the green ones, then the blue ones.
void afficheColoriage(Piece& rangee, const Billes& coloriage);

/// The marbles `b1` to `b9` of a row, which the pupil colours by pressing them.
class LigneBilles : Plateau {
public:
    explicit LigneBilles(const Plateau& plateau) : Plateau(plateau) {}

    /// Brings in that many white marbles. `toutColorie` is called after each press that leaves none white.
    void activeBille25(Piece& holder, int nbBilles, Callback toutColorie);
    /// The marbles keep their colours.
    void desactiveBille25() { rangee->disarmAll(); }

    /// The marbles coloured so far.
    Billes coloriage() const;

private:
    void changeCouleurBille25(Piece& bille);

    PieceRef rangee;
    int compteur = 0; ///< The marbles in play.
    Callback onToutColorie;
};

} // namespace pof
