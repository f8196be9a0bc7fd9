#pragma once

#include "scene/Geometry.h"

// The layout of a page of a guided activity, which its keypad shares. The origin is the middle of the
// bottom edge. The picture is on the left; the question, the keys and the buttons are on the right.
namespace pof::page {

inline constexpr Size taille{1000, 640};

/// The question and its fields: what stays in view once a keypad page is solved.
inline constexpr Rect question{30, -500, 442, 204};
/// The middle of the field that follows a question.
inline constexpr Point reponse{251, -340};
inline constexpr Rect message{42, -296, 418, 54};
inline constexpr Rect touches{46, -240, 410, 194};

/// The wording of question 1 or 2 of a page that asks two, each with its field on the right.
constexpr Rect demiQuestion(int numero) {
    return {48, -586.0 + 96 * numero, 314, 92};
}

} // namespace pof::page
