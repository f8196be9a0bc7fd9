#pragma once

#include "common/Hasard.h"

#include <vector>

namespace pof {

/// The kind of device of each question, in a shuffled order: every kind once for 5 questions, twice for 10.
/// With more than five kinds, the plan is longer than the series and its end is never reached.
template <class Genre>
std::vector<Genre> planQuestions(Hasard& hasard, const std::vector<Genre>& genres, int nbQuestions) {
    std::vector<Genre> plan;
    for (int tour = 0; tour < nbQuestions / 5; ++tour)
        plan.insert(plan.end(), genres.begin(), genres.end());
    hasard.melange(plan);
    return plan;
}

} // namespace pof
