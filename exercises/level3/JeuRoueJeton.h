#pragma once

#include "devices/Roue.h"

namespace pof {

/// The game of exercise 35: a spin of the wheel, then a token drawn from a box.
/// All that it starts belongs to pieces of the page, and goes with them.
class JeuRoueJeton : Plateau {
public:
    JeuRoueJeton(const Plateau& plateau, Roue& roue) : Plateau(plateau), roue(roue) {}

    /// The whole game, on a page with `roue`, `boiteJetons`, `infos`, `valRoue` and `valBoite`.
    void joue(Piece& page);
    /// The box alone, as a toy: one touch draws a token and the next puts it back.
    void joueAvecLaBoite(Piece& page);

private:
    void armeRoue();
    void surveilleRoue35();
    void choixJeton35();
    void rejoue35();
    void armeBoite();
    void choixJeton35_3();
    void rejoue35_3();

    void tireJeton(const std::function<void(Color)>& aLArrivee);
    /// Returns the token's way back.
    Tween& remetJeton();
    Piece& boiteJetons() const { return page["boiteJetons"]; }

    Roue& roue;
    PieceRef page;
};

} // namespace pof
