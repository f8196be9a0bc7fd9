#pragma once

#include "assets/Plateau.h"
#include "assets/devices/Solide.h"

namespace pof {

/// The four-sided die. Unlike the other devices it is a piece of its own, so a page may hold several.
/// At scale 1 it takes about 60 units on each side of its origin, and 80 above it while it rolls.
class Tetraedre : public Piece {
public:
    static constexpr Seconds dureeAnimation = 2s;

    /// A new die named "Tetraedre" in `parent`, which a click throws. `tailleDe` is its edge.
    static std::shared_ptr<Tetraedre> cree(const Plateau& plateau, Piece& parent, double tailleDe = 100);
    Tetraedre(const Plateau& plateau, double tailleDe);

    /// Throws it as a click does. While it rolls, this only plays the sound.
    void lancerDe();
    /// It stops where it is, takes no more clicks and calls nothing more.
    void desactive();

    /// The face of the last throw, 1 to 4, known from its start; 0 before any.
    int resultatFinal() const { return resultat; }
    bool estEnTrainDeLancer() const { return tempsDebut.has_value(); }

    /// Optional. Called when a click, and not `lancerDe`, has started a throw.
    Callback auLancer;
    /// Optional. Called when any throw has come to rest.
    Callback aLArrivee;

private:
    void lancerLeDe();
    void bouclePrincipale();

    Plateau plateau;
    Piece& conteneur3D;
    int resultat = 0;
    std::optional<Seconds> tempsDebut;
    Pose depart;
    Pose cible;
};

} // namespace pof
