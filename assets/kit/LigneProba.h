#pragma once

#include "common/ZoneProba.h"
#include "scene/Piece.h"

// The probability line, the same in every exercise that shows it. It is centred on the origin,
// with its five places `pitch` apart: three points (0, one half, 1) and the two stretches between them.
namespace pof::kit {

constexpr double placeOnLine(int zone, double pitch) {
    return (zone - 3) * pitch;
}

/// The line on y = 0, with the names of its places under it, down to y = 84.
void probabilityLine(Piece& piece, double pitch, double fontSize = 21);
/// The same, over the flat highlights `z1` to `z5`, which are violet and meant to be tinted.
void probabilityLineWithZones(Piece& piece, double pitch, double fontSize = 21);
/// A pin that points at the line from above (y = -88 to -26), with a tintable `fond`.
/// It bears a letter, or a tick if the letter is empty.
Piece& lineMarker(Piece& parent, std::string name, const std::string& letter);
/// A band with the letter A, and a text field of that name for the event that the letter stands for.
void eventBand(Piece& piece, std::string name, const Rect& rect);

} // namespace pof::kit
