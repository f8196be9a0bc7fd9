#pragma once

#include "tests/support/Pupil.h"

namespace pof::test {

/// The account that a series gives the pupil, held against the verdicts that its screen shows: the sound of
/// each verdict, the question counter, the running score and its bar where the series has a top bar, then the
/// end screen.
/// The verdict comes from the test, read off the screen; never from the series' own judgement.
class Tally {
public:
    Tally(Pupil& pupil, int nbQuestions);

    /// Once the correction of an answer is in place, with the verdict that the screen shows for it.
    void marked(bool right);
    /// Once the end screen is at rest.
    void ended();

private:
    /// The sounds heard since the last look.
    std::vector<std::string> heard();

    Pupil& pupil;
    const int nbQuestions;
    int asked_ = 0;
    int rights = 0;
    std::vector<std::string> seen; ///< The sounds at the last look.
};

} // namespace pof::test
