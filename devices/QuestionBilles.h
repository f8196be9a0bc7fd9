#pragma once

#include "common/Billes.h"
#include "common/ZoneProba.h"

// The rules of the probability line with marbles.
namespace pof {

/// Colour `nbBilles` marbles so that event A stands on that place of the line.
struct QuestionBilles {
    int nbBilles = 0;
    EvenementBille evenement;
    ZoneProba zone = ZoneProba::Impossible;

    /// Event A: "La bille choisie est verte ou bleue".
    std::string phrase() const;
};

struct VerdictBilles {
    bool juste = false;
    /// What should have been coloured; empty if the colouring is right.
    std::string message;
    /// A right colouring: the pupil's own, if it is one.
    Billes exemple;
};

/// The first three questions have fewer marbles, and an event of one colour.
QuestionBilles newQuestionExo25(int numQuestion, Hasard& hasard);

/// Judges the colouring of all the marbles of a question.
VerdictBilles calculProba25(const QuestionBilles& question, const Billes& coloriage, Hasard& hasard);

} // namespace pof
