#pragma once

#include "exercises/flow/Serie.h"

namespace pof {

/// Holds the screen of an exercise that is not written yet: its menu works, and starting it leaves.
class ExerciceAVenir : public Serie {
public:
    using Serie::Serie;

private:
    void loadExo() override { stopExo(); }
    void setQuestionExo() override {}
    Tween& exitCorrection() override { return exitClip(exercice); }
};

} // namespace pof
