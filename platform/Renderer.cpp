#include "platform/Renderer.h"

#include "platform/Painting.h"
#include "scene/Stage.h"

#include <cmath>
#include <utility>

namespace pof {
namespace {

/// A drawing with fewer shapes is quicker to paint than to copy.
constexpr std::size_t richDrawing = 4;

const void* keyOf(const DisplayItem& item) {
    return item.text ? static_cast<const void*>(item.text.get()) : item.drawing.get();
}

bool isUpright(const Affine& map) {
    return std::abs(map.b) < 1e-6 && std::abs(map.c) < 1e-6 && map.a > 0 && map.d > 0;
}

bool sameScale(const Affine& one, const Affine& other) {
    return std::abs(one.a - other.a) < 1e-6 && std::abs(one.d - other.d) < 1e-6;
}

void paintDirectly(QPainter& painter, const DisplayItem& item, const Affine& transform) {
    painter.setTransform(toQt(transform), true);
    if (item.text)
        paintGlyphs(painter, *item.text, item.tint.applied(item.textColor));
    else
        paintShapes(painter, *item.drawing, item.tint);
}

} // namespace

QRect Renderer::refresh(double pixelRatio) {
    Rect area = std::exchange(unsettled_, {});
    if (revision_ != stage_.revision() || pixelRatio_ != pixelRatio) {
        revision_ = stage_.revision();
        pixelRatio_ = pixelRatio;
        DisplayList list = flatten(stage_, pixelRatio);
        area = area.united(damage(list_, list));
        list_ = std::move(list);

        for (const DisplayItem& item : list_)
            if (const auto cached = cache_.find(keyOf(item)); cached != cache_.end())
                cached->second.shown = true;
        std::erase_if(cache_, [](const auto& entry) { return !entry.second.shown; });
        for (auto& [key, cached] : cache_)
            cached.shown = false;
    }
    return toQt(area).toAlignedRect();
}

bool Renderer::settled() const {
    return revision_ == stage_.revision() && unsettled_.empty();
}

void Renderer::paint(QPainter& painter, const QRect& area) {
    const QTransform base = painter.transform();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const DisplayItem& item : list_) {
        if (!area.intersects(toQt(item.bounds).toAlignedRect()))
            continue;
        painter.setClipRect(area & toQt(item.clip).toAlignedRect());
        painter.setOpacity(item.alpha);
        paintItem(painter, item);
        painter.setTransform(base);
    }
    painter.setClipping(false);
    painter.setOpacity(1);
}

QImage Renderer::toImage() {
    QImage image(static_cast<int>(stage_.size.w), static_cast<int>(stage_.size.h),
                 QImage::Format_ARGB32_Premultiplied);
    do {
        refresh();
        image.fill(0);
        QPainter painter(&image);
        paint(painter, image.rect());
    } while (!settled());
    return image;
}

Renderer::Cached& Renderer::cacheOf(const DisplayItem& item) {
    Cached& cached = cache_[keyOf(item)];
    if (!cached.source)
        cached.source = item.text ? std::shared_ptr<const void>(item.text) : item.drawing;
    return cached;
}

void Renderer::paintItem(QPainter& painter, const DisplayItem& item) {
    if (item.drawing && item.drawing->blur > 0)
        paintBlurred(painter, item);
    else if (isUpright(item.transform) &&
             (item.text || (item.drawing->shapes.size() >= richDrawing && item.tint.amount == 0)))
        paintThroughImage(painter, item);
    else
        paintDirectly(painter, item, item.transform);
}

void Renderer::paintBlurred(QPainter& painter, const DisplayItem& item) {
    const Drawing& drawing = *item.drawing;
    const Color color = item.tint.applied(drawing.shapes.front().paint.colors.front());
    Cached& cached = cacheOf(item);
    if (cached.image.isNull())
        cached.image = blurredSilhouette(drawing, color);
    else if (cached.color != color)
        recolor(cached.image, color);
    cached.color = color;

    if (!drawing.covered.empty() && isUpright(item.transform))
        painter.setClipRegion(painter.clipRegion() - toQt(item.transform.map(drawing.covered)).toRect());
    painter.setTransform(toQt(item.transform), true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(toQt(drawing.bounds), cached.image);
    painter.setRenderHint(QPainter::Antialiasing);
}

void Renderer::paintThroughImage(QPainter& painter, const DisplayItem& item) {
    Cached& cached = cacheOf(item);
    const Affine last = std::exchange(cached.lastTransform, item.transform);
    const auto corner = [&] {
        return QPointF(item.transform.tx - cached.transform.tx, item.transform.ty - cached.transform.ty);
    };
    const auto rightSize = [&] {
        return !cached.image.isNull() && sameScale(cached.transform, item.transform);
    };
    const auto exact = [&] {
        return rightSize() && (corner() - corner().toPoint()).manhattanLength() < 1e-3;
    };

    // Glyphs cost more to draw at a new size than their image does to stretch a little.
    const double stretch = cached.image.isNull() ? 0 : item.transform.a / cached.transform.a;
    const bool tooStretched = item.text && (stretch < 0.6 || stretch > 1.3);
    if (rightSize() ? !exact() && last == item.transform : tooStretched || sameScale(last, item.transform))
        rasterise(cached, item);
    if (const Color color = item.tint.applied(item.textColor);
        item.text && std::exchange(cached.color, color) != color)
        recolor(cached.image, color);
    if (!exact())
        unsettled_ = unsettled_.united(item.bounds);

    if (rightSize()) {
        painter.drawImage(corner().toPoint(), cached.image);
    } else if (item.text) {
        painter.setTransform(toQt(item.transform * cached.transform.inverse().value_or(Affine{})), true);
        painter.drawImage(0, 0, cached.image);
    } else {
        paintDirectly(painter, item, item.transform);
    }
}

void Renderer::rasterise(Cached& cached, const DisplayItem& item) {
    const Rect extent = item.text ? item.text->inkBounds() : item.drawing->bounds;
    const QRect pixels = toQt(item.transform.map(extent)).toAlignedRect();
    cached.transform = Affine::placing({-1.0 * pixels.x(), -1.0 * pixels.y()}) * item.transform;
    cached.color = item.tint.applied(item.textColor);
    cached.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    cached.image.fill(0);
    QPainter painter(&cached.image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDirectly(painter, item, cached.transform);
}

} // namespace pof
