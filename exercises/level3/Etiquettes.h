#pragma once

#include "assets/Plateau.h"
#include "common/ZoneProba.h"

#include <map>

namespace pof {

/// The labels of exercise 31, which the pupil drags from their tray onto the slots of a `Ligne6`.
/// A label holds its slot from the moment it is dropped, however far it still has to glide.
class Etiquettes : Plateau {
public:
    /// `onComplet` is told whether every label is on the line, each time that may have changed.
    Etiquettes(const Plateau& plateau, std::function<void(bool)> onComplet)
        : Plateau(plateau), onComplet(std::move(onComplet)) {}

    /// Lays four events out in the tray of the line, in a random order, and arms them.
    void distribue(Piece& piece, const std::map<ZoneProba, std::string>& evenements);
    /// Locks the labels and marks each with a tick or a cross. Returns the number of crosses.
    int corrige();
    void afficheSolution31();

private:
    struct Etiquette {
        PieceRef piece;
        ZoneProba zone; ///< Where it belongs.
        double posx;    ///< Its home in the tray.
        std::optional<ZoneProba> place;
    };

    void moveE31(Etiquette& etiquette);
    void releaseE31(Etiquette& etiquette);
    void pose(Etiquette& etiquette, ZoneProba place);
    void range(Etiquette& etiquette);
    Tween& glisse(Piece& piece, Point arrivee, Color encre, Color fond);
    void countE31() const;

    Piece& emplacement(ZoneProba zone) const { return ligne[numerote("c", numero(zone))]; }

    std::function<void(bool)> onComplet;
    PieceRef ligne;
    std::vector<Etiquette> etiquettes;
};

} // namespace pof
