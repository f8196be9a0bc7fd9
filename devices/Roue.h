#pragma once

#include "assets/Plateau.h"

namespace pof {

/// The wheel of chance, in a piece made by `supportRoue`. Only one wheel spins at a time,
/// and a spin goes with its piece.
class Roue : Plateau {
public:
    explicit Roue(const Plateau& plateau) : Plateau(plateau) {}

    /// Shows one sector for each of the 3 to 8 labels; a press then spins the wheel.
    /// A sector beyond the colours has the wheel's own. A spin under way on other sectors is aimed afresh.
    /// Every spin ends in a sector drawn fairly, clear of its lines. Returns the number of sectors shown.
    int setDataRoue(Piece& roue, const std::vector<std::string>& labels, const std::vector<Color>& couleurs);
    /// The same for a wheel whose result is read: each spin that ends by itself sets `valeurRoue`.
    /// `auLancer` is called at each press, so that the reader only has to watch while the wheel spins.
    void setRoueLue(
        Piece& roue, const std::vector<int>& valeurs, const std::vector<Color>& couleurs,
        const Callback& auLancer = [] {});

    /// Spins a wheel that is set up, by program.
    void testRoue(Piece& roue);
    /// Stops a spin where it is, with its sound. It gives no value.
    void stopRoue();
    /// `stopRoue`, and the wheel takes no press until it is set up again.
    void desactive(Piece& roue);

    bool roueTourne() const { return vitesse > 0 && targetRoue->onStage(); }

    /// The value under the pointer at the last stop of a wheel that is read. Its reader puts it back to 0.
    int valeurRoue = 0;

private:
    void lancerRoue(Piece& roue);
    double vitesseVersUnSecteur(double angle, int secteurs);
    void roueEnterFrameHandler();
    void arrete();

    PieceRef targetRoue;
    double vitesse = 0;         ///< In degrees a tick.
    Audio::Channel loterie = 0; ///< The sound of the spin, which a dialog may have played over.
    PieceRef roueLue;
    std::vector<int> valeursLues;
};

/// The sector, counted clockwise from 0, under the pointer of a disc turned by `angle` degrees.
int secteurDesigne(double angle, int nbSecteurs);

} // namespace pof
