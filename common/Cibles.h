#pragma once

#include "common/Palette.h"

#include <optional>
#include <vector>

namespace pof {

/// The dart lands within this distance of the centre of the target, which its zones cover.
inline constexpr int rayonCible = 81;
inline constexpr int nbCibles = 4;

/// A part of a ring. Angles are in degrees, clockwise from the top.
struct ZoneCible {
    Color couleur;
    std::optional<int> points;
    int rayonMin = 0;
    int rayonMax = rayonCible;
    int debut = 0;
    int ouverture = 360;

    /// Up to a constant factor.
    constexpr int aire() const { return ouverture * (rayonMax * rayonMax - rayonMin * rayonMin); }
};

/// The zones of target 1 to 4. The picture is drawn from them, and the statements are judged on them.
const std::vector<ZoneCible>& zonesCible(int numero);

} // namespace pof
