#pragma once

#include "assets/Plateau.h"
#include "assets/devices/Des.h"

namespace pof {

/// One six-sided die in a holder: its pose and its throw. The face is drawn first, fairly,
/// and the spin is then fitted to land on it.
class Cube {
public:
    /// The usual range of a spin, in degrees for each step.
    struct Elan {
        double min;
        double max;
    };

    /// A new die at rest, with its second face in front. Its edge is a fifth of the holder's height.
    Cube(const Plateau& plateau, Piece& cible, std::vector<int> faces, Color couleur);

    Piece& piece() const { return de; }
    /// Starts the jump from the ground, also in the middle of another.
    void lance(Hasard& hasard, Elan elan);
    /// One of the 29 steps of a throw; nothing once the die has landed.
    void avance();
    bool enVol() const { return pas < nbPas; }
    /// The value in front, or the one that the throw under way will bring there.
    int valeur() const { return faces.at(face); }

private:
    static constexpr int nbPas = 29;
    static constexpr int pasDuSommet = 19;

    Pose pose() const;
    void dessine() const;

    PieceRef de;
    std::vector<int> faces;
    Color couleur;
    std::size_t face = 1;
    Pose depart;
    Pose arrivee;
    int pas = nbPas;
};

} // namespace pof
