#pragma once

#include "scene/Piece.h"

namespace pof {

inline constexpr int nbQuestionsQuiz = 10;
inline constexpr int nbChoixQuiz = 3;

/// The frames of a choice box of `Exo22`. The sign on a progress marker has the last two as well.
enum FrameChoix { choixAuRepos = 1, choixTouche, choixJuste, choixFaux };

struct QuestionQuiz {
    const char* situation;
    const char* question;
    std::array<const char*, nbChoixQuiz> choix;
    const char* explication;
    /// Draws around the origin, within 330 by 340.
    void (*illustration)(Piece&);
};

/// The questions are numbered from 1.
const QuestionQuiz& questionQuiz(int numero);

} // namespace pof
