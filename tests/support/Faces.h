#pragma once

#include "scene/Piece.h"

namespace pof::test {

/// What a pupil reads on the die inside `holder`, of six faces or of four:
/// the value of the face that takes the most room on screen.
int faceShown(Piece& holder);

/// What a pupil reads on a wheel at rest: the label of the sector under the pointer, and how far the nearer
/// line between two sectors stands from the pointer, in degrees.
struct SectorShown {
    std::string label;
    double clearance;
};
SectorShown sectorShown(const Piece& wheel);

} // namespace pof::test
