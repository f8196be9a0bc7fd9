#pragma once

#include "banks/issues/QuestionDenombrement.h"

// The five banks of exercise 15, of 13 questions each.
namespace pof {

std::vector<QuestionDenombrement> arrayRoue15();
std::vector<QuestionDenombrement> arrayLettre15();
std::vector<QuestionDenombrement> arrayJeton15();
/// A few cards, which are shown.
std::vector<QuestionDenombrement> arrayPCartes15();
/// The 32-card deck.
std::vector<QuestionDenombrement> arrayCartes15();

} // namespace pof
