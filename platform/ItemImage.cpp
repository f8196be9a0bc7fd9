#include "platform/ItemImage.h"

#include "platform/Painting.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pof {
namespace {

/// Longer than a tick, so that what moves by ticks does not count as still between two of them.
constexpr Seconds stillness = 1.4 * Clock::tickLength;

bool isBlurred(const DisplayItem& item) {
    return item.drawing && item.drawing->blur > 0;
}

double areaScale(const Affine& map) {
    return std::abs(map.a * map.d - map.b * map.c);
}

} // namespace

void paintDirectly(QPainter& painter, const DisplayItem& item, const Affine& transform) {
    painter.setTransform(toQt(transform), true);
    if (item.text)
        paintGlyphs(painter, *item.text, item.tint.applied(item.textColor));
    else
        paintShapes(painter, *item.drawing, item.tint);
}

bool ItemImage::suits(const DisplayItem& item) {
    constexpr std::size_t richDrawing = 4;
    constexpr double speck = 26; // Pixels; copying one costs next to nothing.
    if (item.text || isBlurred(item))
        return true;
    const Rect extent = item.transform.map(item.drawing->bounds);
    return item.tint.amount == 0 &&
           (item.drawing->shapes.size() >= richDrawing || std::max(extent.w, extent.h) < speck);
}

void ItemImage::update(const DisplayItem& item, Seconds now) {
    if (std::exchange(last_, item).transform != item.transform)
        lastMove_ = now;
    if (isBlurred(item))
        return updateBlurred(item);

    // Glyphs cost more to draw at a new size than their image does to stretch a little.
    const double stretch = std::sqrt(areaScale(item.transform) / areaScale(toImage_));
    const bool overstretched = item.text && !(stretch > 0.6 && stretch < 1.3);
    if (image_.isNull() || overstretched || (now - lastMove_ > stillness && !isExactFor(item)))
        rasterise(item);
    if (const Color color = item.tint.applied(item.textColor);
        item.text && std::exchange(color_, color) != color)
        recolor(image_, color);
}

void ItemImage::updateBlurred(const DisplayItem& item) {
    const Color color = item.tint.applied(item.drawing->shapes.front().paint.colors.front());
    if (image_.isNull())
        image_ = blurredSilhouette(*item.drawing, color);
    else if (color_ != color)
        recolor(image_, color);
    color_ = color;
}

void ItemImage::rasterise(const DisplayItem& item) {
    const QRect pixels =
        toQt(item.transform.map(item.text ? item.text->inkBounds() : item.drawing->bounds)).toAlignedRect();
    toImage_ = Affine::placing({-1.0 * pixels.x(), -1.0 * pixels.y()}) * item.transform;
    color_ = item.tint.applied(item.textColor);
    image_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image_.fill(0);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDirectly(painter, item, toImage_);
}

bool ItemImage::paint(QPainter& painter, const DisplayItem& item) const {
    if (isBlurred(item)) {
        paintBlurred(painter, item);
        return true;
    }
    if (hasShapeOf(item)) {
        painter.drawImage(cornerFor(item).toPoint(), image_);
    } else if (item.text) {
        painter.setTransform(toQt(item.transform * toImage_.inverse().value_or(Affine{})), true);
        painter.drawImage(0, 0, image_);
    } else {
        paintDirectly(painter, item, item.transform);
    }
    return isExactFor(item);
}

void ItemImage::paintBlurred(QPainter& painter, const DisplayItem& item) const {
    const Drawing& drawing = *item.drawing;
    if (!drawing.covered.empty() && item.transform.b == 0 && item.transform.c == 0)
        painter.setClipRegion(painter.clipRegion() - toQt(item.transform.map(drawing.covered)).toRect());
    painter.setTransform(toQt(item.transform), true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(toQt(drawing.bounds), image_);
    painter.setRenderHint(QPainter::Antialiasing);
}

bool ItemImage::hasShapeOf(const DisplayItem& item) const {
    const Affine& now = item.transform;
    return std::abs(now.a - toImage_.a) + std::abs(now.b - toImage_.b) + std::abs(now.c - toImage_.c) +
               std::abs(now.d - toImage_.d) <
           1e-6;
}

QPointF ItemImage::cornerFor(const DisplayItem& item) const {
    return {item.transform.tx - toImage_.tx, item.transform.ty - toImage_.ty};
}

bool ItemImage::isExactFor(const DisplayItem& item) const {
    const QPointF corner = cornerFor(item);
    return hasShapeOf(item) && (corner - corner.toPoint()).manhattanLength() < 1e-3;
}

} // namespace pof
