#pragma once

#include "banks/issues/QuestionIssues.h"

// The five banks of exercise 21.
namespace pof {

std::vector<QuestionIssues> arrayDe21();
std::vector<QuestionIssues> arrayRoue21();
std::vector<QuestionIssues> arrayLettres21();
std::vector<QuestionIssues> arrayJetons21();
std::vector<QuestionIssues> arrayCartes21();

} // namespace pof
