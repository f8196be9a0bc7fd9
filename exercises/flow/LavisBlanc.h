#pragma once

#include "scene/Stage.h"

// The white wash, under which an exercise piece changes its device between two questions.
namespace pof {

/// Turns the piece into a white shape.
void blanchit(Piece& exercice, Seconds duree);
/// Winds the wash back from wherever it has got to.
void deblanchit(Piece& exercice);

} // namespace pof
