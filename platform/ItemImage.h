#pragma once

#include "scene/Clock.h"
#include "scene/DisplayList.h"

#include <QImage>
#include <QPainter>

namespace pof {

/// What the images share while one frame is painted.
struct FrameWork {
    Seconds now{};
    /// How many more shapes may be spent on improving images that would serve as they are.
    /// It spreads the work when many items come to rest together.
    int spareShapes = 0;
    /// For a single picture, with no later frame to improve it.
    bool exact = false;
};

/// The pixels of one item of the display list, kept from frame to frame. While the item moves or grows,
/// they serve approximately; once it holds still they are made again, so a picture at rest is exact.
class ItemImage {
public:
    /// Whether the item is quicker to copy than to paint.
    static bool suits(const DisplayItem& item);

    /// Makes the pixels again if that is needed, or worth it. Texts must be updated on the main thread.
    void update(const DisplayItem& item, FrameWork& work);
    /// Returns whether the result is exact.
    bool paint(QPainter& painter, const DisplayItem& item);

    bool shown = false; ///< For the owner's housekeeping.

private:
    void rasterise(const DisplayItem& item, const Affine& transform);
    const QImage& tinted(const Tint& tint);
    void paintBlurred(QPainter& painter, const DisplayItem& item);
    bool hasShapeOf(const DisplayItem& item) const;
    QPointF cornerFor(const DisplayItem& item) const;
    bool isExactFor(const DisplayItem& item) const;

    DisplayItem last_; ///< Also keeps the content alive, so that its address is not used again.
    Seconds lastMove_{};
    QImage image_;
    Affine toImage_; ///< From the item's units to the image's pixels.
    QRect core_;     ///< Of a blurred image; see `opaqueCore`.
    QImage tinted_;
    Tint tint_;
};

/// Paints an item from its shapes or glyphs.
void paintDirectly(QPainter& painter, const DisplayItem& item);

} // namespace pof
