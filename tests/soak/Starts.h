#pragma once

#include "tests/support/Pupil.h"

namespace pof::test {

/// A place where the random player is let loose, and the way there from the main menu.
struct Start {
    std::string name;
    std::function<void(Pupil&)> reach;
};

/// The main menu, the alert box, every exercise at each of its levels, and every page of the guided
/// activities.
std::vector<Start> allStarts();

} // namespace pof::test
