#pragma once

#include "tests/support/GuidedSolver.h"
#include "tests/support/Played.h"

namespace pof::test {

/// A test that plays a guided activity.
class Guided : public Played, protected GuidedSolver {
protected:
    explicit Guided(int numExo) : GuidedSolver(*this, numExo) {}

    /// A snapshot named after the activity and the page.
    void picture(const std::string& state);
    /// Each answer must get its message and the sound of a wrong answer, and leave the page unsolved.
    void expectRefused(std::initializer_list<std::pair<std::string, std::string>> answers);
    bool solved() const { return sees("valEtape") && sees("btSuite") && canTouch("btSuite"); }

    /// Plays to the end page with a picture of every page, before and after it is solved.
    /// Returns the frame of the progress bar as each page is left.
    std::vector<int> tour();
    void expectQuitWorksOnEveryPage();
};

} // namespace pof::test
