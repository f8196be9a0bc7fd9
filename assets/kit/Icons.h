#pragma once

#include "scene/Piece.h"

namespace pof::kit {

enum class Icon {
    None,
    Tick,
    Cross,
    Back,
    Next,
    Play,
    Redo,
    Home,
    Info,
    Apps,
    Plus,
    Minus,
    Warning,
    Mail,
    Globe,
    Bubble
};

/// A one-colour sign that fits a square of side `size`.
void icon(Piece& piece, Icon icon, Point centre, double size, Color color);

} // namespace pof::kit
