/*
 * Keeps the rendered pixels of an item from frame to frame and chooses how to show them. In a
 * frame, `plan` compares the item's transform with `toImage_` and sets `making_`, `parts` and
 * `makePart` fill the image, and `copyFor` clears `making_` and returns an `ItemCopy` that paints
 * without this object. Stored pixels carry no tint, so a change of colour does not make them
 * again: `tinted` derives a coloured copy on demand.
 */
#include "platform/ItemImage.h"

#include "platform/Painting.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pof {
namespace {

bool isBlurred(const DisplayItem& item) {
    return item.drawing && item.drawing->blur > 0;
}

/// What it takes to paint the item, in shapes.
int costOf(const DisplayItem& item) {
    constexpr int shapesPerLine = 8;
    constexpr int shapesPerStroke = 3;
    if (item.text)
        return shapesPerLine * item.text->lines;
    int cost = 0;
    for (const Shape& shape : item.drawing->shapes)
        cost += shape.strokeWidth > 0 ? shapesPerStroke : 1;
    return cost;
}

/// Whether stretching the item's image is quicker than painting it at a new size.
bool stretches(const DisplayItem& item) {
    // A 100 by 100 drawing covers 10000: one filled shape allows 6000, so its image is not
    // stretched, while two allow 12000, so it is.
    constexpr double pixelsPerShape = 6000;
    return item.text || item.bounds.w * item.bounds.h < pixelsPerShape * costOf(item);
}

double lengthOfX(const Affine& map) {
    return std::hypot(map.a, map.b);
}

double lengthOfY(const Affine& map) {
    return std::hypot(map.c, map.d);
}

/// Something that turns over is drawn flat, so that one image serves for the whole turn.
Affine unsquashed(const Affine& map) {
    // In a turn with lengths 0.3 and 1, the narrow one is below 0.95, so the image is made at an
    // even scale of 1 and squeezed when copied.
    const auto [narrow, wide] = std::minmax({lengthOfX(map), lengthOfY(map)});
    return narrow > 0.95 * wide ? map : Affine::placing({}, wide);
}

void paintContent(QPainter& painter, const DisplayItem& item, const Affine& transform, const Tint& tint) {
    // `true` combines with the transform already on the painter; replacing it would lose the shift
    // that `makePart` sets for its rows.
    painter.setTransform(toQt(transform), true);
    if (item.text)
        paintGlyphs(painter, *item.text, tint.applied(item.textColor));
    else
        paintShapes(painter, *item.drawing, tint);
}

} // namespace

void paintDirectly(QPainter& painter, const DisplayItem& item) {
    paintContent(painter, item, item.transform, item.tint);
}

bool ItemImage::suits(const DisplayItem& item) {
    constexpr int richDrawing = 4;
    // Sides in pixels. Outlines cost by their length and copies by their area, so small things are copied.
    constexpr double speck = 26;
    constexpr double button = 400;
    // A line of text already costs 8, so text returns here and `drawing` can be read below.
    if (isBlurred(item) || costOf(item) >= richDrawing)
        return true;
    const Rect extent = item.transform.map(item.drawing->bounds);
    return std::max(extent.w, extent.h) < (costOf(item) > 1 ? button : speck);
}

void ItemImage::plan(const DisplayItem& item, FrameWork& work) {
    if (std::exchange(last_, item).transform != item.transform)
        lastMove_ = work.now;
    // Several items showing the same content make it once a frame.
    if (making_ != Making::Nothing)
        return;
    if (image_.isNull()) {
        if (isBlurred(item))
            making_ = Making::Silhouette;
        else
            planPixels(item, work.exact ? item.transform : unsquashed(item.transform));
        return;
    }
    // A blurred item keeps its first silhouette, which `blurredCopy` fits to the size needed. The
    // budget is tested before it is spent: with 1 shape left, an item of cost 20 can still be made
    // again, and leaves -19.
    if (isBlurred(item) || work.spareShapes <= 0 || isExactFor(item))
        return;

    // The larger ratio decides, so the narrow side of something that turns over does not count. An
    // image made at scale 1 serves a moving item from 0.5 to 1.5; at 1.6 it is made again.
    const double stretch = std::max(lengthOfX(item.transform) / lengthOfX(toImage_),
                                    lengthOfY(item.transform) / lengthOfY(toImage_));
    const bool still = work.now - lastMove_ > stillness;
    if (still || (stretches(item) && (stretch < 0.5 || stretch > 1.5))) {
        planPixels(item, still ? item.transform : unsquashed(item.transform));
        work.spareShapes -= costOf(item);
    }
}

void ItemImage::planPixels(const DisplayItem& item, const Affine& transform) {
    // Rounded outwards to whole pixels, after one more pixel on each side for the soft edges.
    const QRect pixels =
        toQt(transform.map(item.text ? item.text->inkBounds() : item.drawing->bounds).grown(1))
            .toAlignedRect();
    toImage_ = Affine::placing({-1.0 * pixels.x(), -1.0 * pixels.y()}) * transform;
    tinted_ = {};
    image_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    pixels_ = image_.bits();
    making_ = Making::Pixels;
}

int ItemImage::parts() const {
    // Below this, a part costs more to hand over than it saves.
    constexpr qsizetype fewestPixels = 64 * 1024;
    switch (making_) {
    case Making::Nothing: return 0;
    case Making::Silhouette: return 1;
    case Making::Pixels:
        // A clip changes how thin outlines are drawn, a little, so what has outlines is made whole.
        if (last_.text || image_.width() * image_.height() < fewestPixels ||
            std::ranges::any_of(last_.drawing->shapes,
                                [](const Shape& shape) { return shape.strokeWidth > 0; }))
            return 1;
        // Rounds up: 150 rows give (150 + 63) / 64 = 3 parts, of 64, 64 and 22 rows.
        return (image_.height() + partRows - 1) / partRows;
    }
    return 0;
}

void ItemImage::makePart(int part, int count) {
    if (making_ == Making::Silhouette) {
        image_ = blurredSilhouette(*last_.drawing);
        core_ = opaqueCore(image_);
        return;
    }
    // An empty size gives a null image, with no pixels to paint.
    if (image_.isNull())
        return;
    // A part is painted on an image of its rows alone, as the screen's bands are.
    const int top = count > 1 ? part * partRows : 0;
    const int rows = count > 1 ? std::min(partRows, image_.height() - top) : image_.height();
    const qsizetype rowLength = image_.bytesPerLine();
    // A new QImage holds arbitrary pixels, so each part clears its own rows before it paints.
    std::fill(pixels_ + top * rowLength, pixels_ + (top + rows) * rowLength, uchar{0});
    QImage rowsOnly(pixels_ + top * rowLength, image_.width(), rows, rowLength, image_.format());
    QPainter painter(&rowsOnly);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, -top);
    paintContent(painter, last_, toImage_, {});
}

const QImage& ItemImage::tinted(const Tint& tint) {
    if (tint.amount == 0) {
        tinted_ = {};
        return image_;
    }
    // The exchange comes first so that `tint_` is updated in either case; the null test covers a
    // tint that returns after an untinted frame.
    if (std::exchange(tint_, tint) != tint || tinted_.isNull()) {
        tinted_ = image_;
        applyTint(tinted_, tint);
    }
    return tinted_;
}

ItemCopy ItemImage::copyFor(const DisplayItem& item) {
    // Until this is cleared, `plan` would settle nothing for the next frame.
    making_ = Making::Nothing;
    if (isBlurred(item))
        return blurredCopy(item);
    if (hasShapeOf(item))
        return {.kind = ItemCopy::Kind::Placed,
                .image = tinted(item.tint),
                .corner = cornerFor(item).toPoint(),
                .exact = isExactFor(item)};
    if (stretches(item))
        return {.kind = ItemCopy::Kind::Stretched,
                .image = tinted(item.tint),
                .transform = item.transform * toImage_.inverse().value_or(Affine{}),
                .exact = false};
    return {.exact = false};
}

// Stretching is slow, so it is kept for the edge: the middle is either covered or one flat colour.
ItemCopy ItemImage::blurredCopy(const DisplayItem& item) {
    const Rect& bounds = item.drawing->bounds;
    ItemCopy copy{.kind = ItemCopy::Kind::Blurred,
                  .image = tinted(item.tint),
                  .transform = item.transform * Affine{bounds.w / image_.width(), 0, 0,
                                                       bounds.h / image_.height(), bounds.x, bounds.y}};
    // Without rotation or skew the middle stays an upright rectangle, which can be filled and
    // clipped as such.
    if (item.transform.b == 0 && item.transform.c == 0) {
        copy.middle = toQt(item.transform.map(item.drawing->covered)).toRect();
        if (copy.middle.isEmpty() && !core_.isEmpty()) {
            copy.middle = toQt(copy.transform).mapRect(core_);
            // Sampled from the tinted image, so the flat fill matches the stretched edge.
            copy.middleColor = copy.image.pixelColor(core_.center());
        }
    }
    return copy;
}

void ItemCopy::paint(QPainter& painter, const DisplayItem& item) const {
    switch (kind) {
    case Kind::Direct: return paintDirectly(painter, item);
    case Kind::Placed: return painter.drawImage(corner, image);
    case Kind::Stretched: return paintStretched(painter, image, transform);
    case Kind::Blurred:
        // Filled before the clip is narrowed, which would otherwise shut the fill out.
        if (middleColor)
            painter.fillRect(middle, *middleColor);
        // The painter is expected to have a clip already, since `clipRegion` is empty without one.
        if (!middle.isEmpty())
            painter.setClipRegion(painter.clipRegion() - middle);
        return paintStretched(painter, image, transform);
    }
}

bool ItemImage::hasShapeOf(const DisplayItem& item) const {
    const Affine& now = item.transform;
    const double across = std::abs(now.a - toImage_.a) + std::abs(now.b - toImage_.b);
    const double down = std::abs(now.c - toImage_.c) + std::abs(now.d - toImage_.d);
    return across + down < 1e-6;
}

QPointF ItemImage::cornerFor(const DisplayItem& item) const {
    return {item.transform.tx - toImage_.tx, item.transform.ty - toImage_.ty};
}

bool ItemImage::isExactFor(const DisplayItem& item) const {
    const QPointF corner = cornerFor(item);
    // A corner at 12.4 rounds to 12 and is 0.4 off, so the item is placed but not exact, and
    // `plan` can make the image again once it is still.
    return hasShapeOf(item) && (corner - corner.toPoint()).manhattanLength() < 1e-3;
}

} // namespace pof
