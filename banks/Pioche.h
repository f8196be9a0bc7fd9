#pragma once

#include "common/Hasard.h"

#include <vector>

namespace pof {

/// A bank read in order after a shuffle, so that no question comes twice in a series.
template <class Question>
class Pioche {
public:
    Pioche(std::vector<Question> questions) : questions(std::move(questions)) {}

    void melange(Hasard& hasard) {
        hasard.melange(questions);
        compteur = 0;
    }
    const Question& suivante() { return questions.at(compteur++); }

private:
    std::vector<Question> questions;
    std::size_t compteur = 0;
};

} // namespace pof
