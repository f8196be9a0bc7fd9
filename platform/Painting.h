#pragma once

#include "scene/Drawing.h"
#include "scene/Typesetter.h"

#include <QImage>
#include <QPainter>

// The scene's shapes and texts, put straight on a QPainter.
namespace pof {

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

inline QTransform toQt(const Affine& map) {
    return {map.a, map.b, map.c, map.d, map.tx, map.ty};
}

QColor toQt(Color color);

void paintShapes(QPainter& painter, const Drawing& drawing, const Tint& tint);
void paintGlyphs(QPainter& painter, const TextBlock& block, Color color);

/// The blurred silhouette of a drawing, at a low resolution, to be stretched over its bounds.
QImage blurredSilhouette(const Drawing& drawing);

/// The largest area in the middle of a silhouette that the blur has left fully opaque; it may be empty.
QRect opaqueCore(const QImage& silhouette);

void applyTint(QImage& image, const Tint& tint);

/// For an image whose border is transparent: its edges are not smoothed.
void paintStretched(QPainter& painter, const QImage& image, const Affine& transform);

} // namespace pof
