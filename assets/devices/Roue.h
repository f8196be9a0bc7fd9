#pragma once

#include "scene/Piece.h"

namespace pof {

/// A wheel of chance, centred on its origin; `diameter` takes in its rim and its pointer.
/// Frame k has k + 2 sectors. The disc `roues` turns; it holds the sectors `s0`, `s1`..., clockwise,
/// their labels `val0`... on the white spots `pastille0`..., and the lines `separateur`.
Piece& supportRoue(Piece& parent, std::string name, Point centre, double diameter);

/// How far the first sector of an unturned wheel reaches clockwise of the pointer, in sectors.
inline constexpr double avanceDuPremierSecteur = 0.25;
/// How near a line between two sectors may come to the pointer at a stop, in degrees. Closer, it would
/// slip under the pointer at the rim, and the pupil could not say which sector won.
inline constexpr double margeDuPointeur = 7;

namespace motif {

/// Gives a wheel one sector for each label, which may be empty. A sector beyond the colours has the wheel's
/// own.
Piece& markWheel(Piece& wheel, const std::vector<std::string>& labels, const std::vector<Color>& colors);

} // namespace motif

} // namespace pof
