#pragma once

#include "exercises/level3/QuestionSac.h"
#include "scene/Piece.h"

#include <map>

namespace pof {

/// The texts of a wrong bag's correction, by the name of their field; a field left out stays empty.
using TextesCorrection = std::map<std::string, std::string>;

/// The probability that a wrong bag gives, then a bag that is right.
TextesCorrection textesCorrectionSac(const QuestionSac& question, const Billes& sac,
                                     const Billes& sacPropose);

/// Fills a `Correc32` with those texts, on the frame of the question's level.
void remplitCorrectionSac(Piece& correction, const QuestionSac& question, const Billes& sac,
                          const Billes& sacPropose);

} // namespace pof
