#pragma once

#include "scene/Piece.h"

namespace pof::test {

/// What a pupil reads on the die inside `holder`, of six faces or of four:
/// the value of the face that takes the most room on screen.
int faceShown(Piece& holder);

} // namespace pof::test
