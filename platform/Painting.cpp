/*
 * Puts drawings and text blocks on a QPainter and makes the blurred silhouettes of drawings. A
 * silhouette is painted small through paintShapes, smoothed in place and then coloured by
 * applyTint; opaqueCore measures its solid middle. Nothing is kept between calls, but paintGlyphs
 * and paintStretched leave the painter's transform changed, so a caller must set it again before
 * painting something else.
 */
#include "platform/Painting.h"

#include "platform/QtTypesetter.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pof {
namespace {

QPointF toQt(Point point) {
    return {point.x, point.y};
}

// The points lie in one flat list, from which a move or a line takes one, a curve three and a
// close none. The verbs must match the points exactly, as the iterator is not checked.
QPainterPath toQt(const Path& path) {
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    result.reserve(static_cast<int>(path.points().size()) + 1);
    auto point = path.points().begin();
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
        case Path::Verb::Move: result.moveTo(toQt(*point++)); break;
        case Path::Verb::Line: result.lineTo(toQt(*point++)); break;
        case Path::Verb::Close: result.closeSubpath(); break;
        case Path::Verb::Curve:
            result.cubicTo(toQt(point[0]), toQt(point[1]), toQt(point[2]));
            point += 3;
            break;
        }
    }
    return result;
}

QBrush brushOf(const Paint& paint, const Tint& tint) {
    if (paint.kind == Paint::Kind::Flat)
        return pof::toQt(tint.applied(paint.colors.front()));
    QGradient gradient = QLinearGradient(toQt(paint.from), toQt(paint.to));
    if (paint.kind == Paint::Kind::Radial)
        gradient = QRadialGradient(toQt(paint.from), paint.to.x - paint.from.x);
    // The stops are evenly spaced: three colours come to 0, 0.5 and 1. A gradient needs at least
    // two colours, since this is the divisor.
    const auto last = static_cast<double>(paint.colors.size() - 1);
    double stop = 0;
    for (const Color& color : paint.colors)
        gradient.setColorAt(stop++ / last, pof::toQt(tint.applied(color)));
    return gradient;
}

/// Averages each value with its two neighbours along a row or a column.
void smooth(uchar* values, int count, qsizetype stride) {
    // Holds the previous pixel's old value, which the loop has already overwritten. Beyond either
    // end counts as 0, and the added 1 rounds to the nearest: 0, 255 and 255 give 511 / 3 = 170.
    int before = 0;
    for (int i = 0; i < count; ++i, values += stride) {
        const int here = *values;
        *values = static_cast<uchar>((before + here + (i + 1 < count ? values[stride] : 0) + 1) / 3);
        before = here;
    }
}

} // namespace

QColor toQt(Color color) {
    return {color.red(), color.green(), color.blue(), static_cast<int>(std::lround(255 * color.alpha))};
}

void paintShapes(QPainter& painter, const Drawing& drawing, const Tint& tint) {
    // A shape wholly outside the clip, or the painted rows, costs nothing. Smoothing reaches a pixel beyond
    // it.
    const QTransform& toDevice = painter.transform();
    const QRectF reach = painter.hasClipping()
                             ? painter.clipBoundingRect()
                             : toDevice.inverted().mapRect(
                                   QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    // The side of a device pixel in the drawing's units: at a scale of 2 the determinant is 4 and
    // this is 0.5.
    const double pixel = 1 / std::sqrt(std::abs(toDevice.determinant()));
    for (const Shape& shape : drawing.shapes) {
        if (!reach.intersects(toQt(shape.bounds().grown(2 * pixel))))
            continue;
        const QBrush brush = brushOf(shape.paint, tint);
        if (shape.strokeWidth > 0)
            painter.strokePath(toQt(shape.path),
                               QPen(brush, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            painter.fillPath(toQt(shape.path), brush);
    }
}

// The block must be a QtTextBlock, since the cast does not check it. A font size of 24 is painted
// at a scale of 24 / 48 = 0.5.
void paintGlyphs(QPainter& painter, const TextBlock& block, Color color) {
    const double scale = block.fontSize / QtTextBlock::shapingSize;
    painter.scale(scale, scale);
    painter.setPen(toQt(color));
    for (const QGlyphRun& run : static_cast<const QtTextBlock&>(block).runs)
        painter.drawGlyphRun({}, run);
}

QImage blurredSilhouette(const Drawing& drawing) {
    // Each pass spreads the edge by one pixel, so the resolution is chosen to make the passes span the blur.
    constexpr int passes = 3;
    const Rect& bounds = drawing.bounds;
    // A blur of 12 gives 3 / 12 = 0.25, so that three mask pixels span 12 units. A blur below 3
    // keeps the full resolution.
    const double resolution = std::min(passes / drawing.blur, 1.0);
    QImage mask(static_cast<int>(std::ceil(bounds.w * resolution)),
                static_cast<int>(std::ceil(bounds.h * resolution)), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        // The mask's size was rounded up, so the scale is taken from it: 50 units at 0.25 make 13
        // pixels, and 13 / 50 fills them all.
        painter.scale(mask.width() / bounds.w, mask.height() / bounds.h);
        painter.translate(-bounds.x, -bounds.y);
        paintShapes(painter, drawing, {});
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < mask.height(); ++y)
            smooth(mask.scanLine(y), mask.width(), 1);
        for (int x = 0; x < mask.width(); ++x)
            smooth(mask.bits() + x, mask.height(), mask.bytesPerLine());
    }
    QImage image = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The mask carried only alpha. A tint of amount 1 replaces the colour and leaves that alpha;
    // the drawing must have at least one shape to take it from.
    applyTint(image, {drawing.shapes.front().paint.colors.front(), 1});
    return image;
}

QRect opaqueCore(const QImage& silhouette) {
    const auto opaque = [&silhouette](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(reinterpret_cast<const QRgb*>(silhouette.constScanLine(y))[x]) < 255)
                    return false;
        return true;
    };
    // With a translucent border of 3 pixels, 20 by 10 shrinks to 14 by 4, and the last step makes
    // it 12 by 2.
    QRect core = silhouette.rect();
    while (!core.isEmpty() && !opaque(core))
        core.adjust(1, 1, -1, -1);
    // Stretching mixes each pixel with its neighbours.
    return core.adjusted(1, 1, -1, -1);
}

void applyTint(QImage& image, const Tint& tint) {
    QPainter painter(&image);
    // This mode keeps the image's own alpha, so what is transparent stays so.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), toQt(tint.color.withAlpha(tint.amount)));
}

void paintStretched(QPainter& painter, const QImage& image, const Affine& transform) {
    painter.setTransform(toQt(transform), true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(0, 0, image);
    painter.setRenderHint(QPainter::Antialiasing);
}

} // namespace pof
