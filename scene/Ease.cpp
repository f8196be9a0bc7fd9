/*
 * Maps the share of a tween's time to the share of its way. Each curve that slows down is a
 * speeding one run backwards, as 1 - f(1 - t).
 */
#include "scene/Ease.h"

#include <cmath>

namespace pof {

double eased(Ease ease, double t) {
    const auto back = [](double u) {
        constexpr double overshoot = 1.70158;
        // Negative until `u` reaches about 0.63, which makes the pull back.
        return u * u * ((overshoot + 1) * u - overshoot);
    };
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return 1 - std::pow(1 - t, 2);
    case Ease::CubicOut: return 1 - std::pow(1 - t, 3);
    case Ease::QuintOut: return 1 - std::pow(1 - t, 5);
    case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
    case Ease::BackIn: return back(t);
    case Ease::BackOut: return 1 - back(1 - t);
    }
    return t;
}

} // namespace pof
