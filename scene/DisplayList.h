#pragma once

#include "scene/Piece.h"

namespace pof {

/// One drawing or one text to paint, in device pixels.
struct DisplayItem {
    std::shared_ptr<const Drawing> drawing;
    std::shared_ptr<const TextBlock> text;
    Color textColor;
    Affine transform;
    double alpha = 1;
    Tint tint;
    Rect clip;
    Rect bounds; ///< All that painting the item can touch.

    /// Whether nothing painted before the item can show in that area. Only flat rectangles are recognised.
    bool hides(const Rect& area) const;

    bool operator==(const DisplayItem&) const = default;
};

/// Everything that shows, from back to front.
using DisplayList = std::vector<DisplayItem>;

DisplayList flatten(const Stage& stage, double pixelRatio);

/// The area to repaint to go from one picture to the other; empty if they are the same.
Rect damage(const DisplayList& before, const DisplayList& after);

} // namespace pof
