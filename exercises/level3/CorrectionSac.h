#pragma once

#include "exercises/level3/QuestionSac.h"
#include "scene/Piece.h"

namespace pof {

/// Fills a `Correc32` for a wrong bag: the probability that it gives, then a bag that is right.
void remplitCorrectionSac(Piece& correction, const QuestionSac& question, const Billes& sac,
                          const Billes& sacPropose);

} // namespace pof
