#pragma once

namespace pof {

enum class Ease {
    Linear,
    QuadOut, ///< Slows down; the usual one.
    CubicOut,
    QuintOut,
    CircIn,  ///< Slow start, fast end.
    BackIn,  ///< Pulls back, then goes: how pieces leave.
    BackOut, ///< Overshoots, then settles: how pieces come in.
};

/// How far along its way a tween is when the share `t` of its time has passed.
double eased(Ease ease, double t);

} // namespace pof
