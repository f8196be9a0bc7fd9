#pragma once

#include "assets/Plateau.h"

namespace pof {

/// Whether an urn draws a token as soon as it is set up.
enum class PremierTirage { Immediat, AuToucher };

/// The urn of tokens and the box of letter tiles: a press draws one item, the next puts it back.
/// A box is a `Container`, or comes from `supportUrne` or `supportLettres`, and knows the area to fill.
/// It holds 1 to 9 items, `jeton1`, `jeton2`...; setting it up again replaces them.
class BoiteTirage : Plateau {
public:
    explicit BoiteTirage(const Plateau& plateau) : Plateau(plateau) {}

    /// One token for each label, which may be empty. Both return the number of items in the box.
    int setUrne(Piece& boite, const std::vector<std::string>& labels, const std::vector<Color>& couleurs,
                PremierTirage premier = PremierTirage::Immediat);
    /// One tile for each capital letter.
    int setLettres(Piece& boite, const std::vector<std::string>& lettres);
    /// A draw under way jumps to its result, and the box takes no press until it is set up again.
    void desactive(Piece& boite);

private:
    void remplit(Piece& boite, int frame, const std::vector<std::string>& objets);
    void armeTirage(Piece& boite);
    /// Draws a token or a tile: both are named `jeton`.
    void tireJeton(Piece& boite);
    void montreUnObjet(Piece& boite);
    void remet(Piece& boite, double taille);
};

} // namespace pof
