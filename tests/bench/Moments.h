#pragma once

#include "tests/support/Pupil.h"

namespace pof::test {

/// One of the app's heaviest moments. Only `play` is timed.
struct Moment {
    const char* name;
    std::function<void(Pupil&)> reach;
    std::function<void(Pupil&)> play;
};

std::vector<Moment> moments();

/// Starts each of the fifteen exercises and leaves it.
void visitEveryExercise(Pupil& pupil);

} // namespace pof::test
