#pragma once

#include "scene/Clock.h"
#include "scene/DisplayList.h"

#include <QImage>
#include <QPainter>

#include <optional>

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

/// How one frame puts an item's image on the screen. It is settled before painting starts, so that parts of
/// the screen can be painted side by side on several threads with nothing changing under them.
struct ItemCopy {
    enum class Kind { Direct, Placed, Stretched, Blurred };

    Kind kind = Kind::Direct;          ///< Direct paints the item from its shapes.
    QImage image;                      ///< Shared with the item's image, not copied.
    QPoint corner;                     ///< Where a placed image goes.
    Affine transform;                  ///< From the image's pixels to the screen's, for the others.
    QRect middle;                      ///< Of a blurred image, left out of the stretch.
    std::optional<QColor> middleColor; ///< What fills that middle, if nothing opaque covers it.
    bool exact = true;

    /// Safe on any thread, for copies of items that have no glyphs to paint directly.
    void paint(QPainter& painter, const DisplayItem& item) const;
};

/// The pixels of one item of the display list, kept from frame to frame. While the item moves or grows,
/// they serve approximately; once it holds still they are made again, so a picture at rest is exact.
class ItemImage {
public:
    /// Longer than a tick, so that what moves by ticks does not count as still between two of them.
    static constexpr Seconds stillness = 1.4 * Clock::tickLength;
    /// The height of the parts that a large image is made in.
    static constexpr int partRows = 64;

    /// Whether the item is quicker to copy than to paint.
    static bool suits(const DisplayItem& item);

    /// Settles, in the frame's order, whether the pixels are to be made again, if that is needed or worth it.
    /// It is quick: the pixels themselves are made by `makePart`.
    void plan(const DisplayItem& item, FrameWork& work);
    /// In how many parts the planned pixels are made; 0 if there is nothing to make.
    int parts() const;
    /// Makes part `part` of `count`. Different parts can be made at once, on any threads; those of a text
    /// only on the main thread, which fonts belong to.
    void makePart(int part, int count);
    /// What to paint for the item, once the pixels are made.
    ItemCopy copyFor(const DisplayItem& item);

    bool shown = false; ///< For the owner's housekeeping.

private:
    void planPixels(const DisplayItem& item, const Affine& transform);
    const QImage& tinted(const Tint& tint);
    ItemCopy blurredCopy(const DisplayItem& item);
    bool hasShapeOf(const DisplayItem& item) const;
    QPointF cornerFor(const DisplayItem& item) const;
    bool isExactFor(const DisplayItem& item) const;

    enum class Making { Nothing, Pixels, Silhouette };

    DisplayItem last_; ///< Also keeps the content alive, so that its address is not used again.
    Making making_ = Making::Nothing;
    uchar* pixels_ = nullptr; ///< Those of the image, taken before its parts are made side by side.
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
