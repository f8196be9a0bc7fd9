#pragma once

#include "common/Palette.h"
#include "scene/Typesetter.h"

namespace pof::theme {

inline constexpr Color ink = 0x1F3A4D;
/// For secondary text; it still reads on white and on `mist`.
inline constexpr Color softInk = 0x4F6B7E;
/// A board on which every colour of the palette but violet reads at 4.5 to 1, white too, and the greys of
/// the keypad's fields and of unticked boxes.
inline constexpr Color night = 0x09141C;
inline constexpr Color sky = 0xCDEBFA;
/// A pale area inside a white card.
inline constexpr Color mist = 0xEAF4FA;
/// Rules and outlines.
inline constexpr Color rule = 0xC3D8E5;
inline constexpr Color wood = 0xF0CF97;

constexpr Color levelColor(int level) {
    return level == 1 ? vert : level == 2 ? orange : violet;
}

/// How a device shows a colour of the palette. Its `marron` passes for grey, and questions call it brown.
constexpr Color onDevice(Color color) {
    return color == marron ? Color(0x8A5A36) : color;
}

/// White or ink, whichever reads on that ground.
inline Color textOn(Color ground) {
    return contrast(blanc, ground) >= 4.5 ? blanc : contrast(ink, ground) >= 4.5 ? ink : night;
}

/// The colour, darkened until text in it reads on white and on pale grounds.
inline Color deep(Color color) {
    while (contrast(color, blanc) < 5.4)
        color = color.darker(0.06);
    return color;
}

constexpr TextStyle text(double size, Color color = ink) {
    return {size, color};
}

constexpr TextStyle bold(double size, Color color = ink) {
    return {size, color, true};
}

} // namespace pof::theme
