/*
 * Does the arithmetic behind points, rectangles and affine maps. Results can be chained without
 * checks, because an empty rectangle passes through `united` and `map` harmlessly and `inverse`
 * reports a flat map as nullopt.
 */
#include "scene/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pof {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Point Point::polar(double radius, double degrees) {
    // With y downwards, the minus puts 0 degrees at the top and makes angles grow clockwise:
    // radius 10 at 90 degrees is (10, 0).
    return {radius * std::sin(radians(degrees)), -radius * std::cos(radians(degrees))};
}

bool Rect::contains(Point point) const {
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size, which counts as empty: 0 to 10 against 20 to
    // 30 gives a width of -10.
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Rect Rect::united(const Rect& other) const {
    if (other.empty())
        return *this;
    if (empty())
        return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Affine Affine::placing(Point position, double scale, double degrees) {
    const double cos = scale * std::cos(radians(degrees));
    const double sin = scale * std::sin(radians(degrees));
    return {cos, sin, -sin, cos, position.x, position.y};
}

Rect Affine::map(const Rect& rect) const {
    if (rect.empty())
        return {};
    // The centre maps to the centre, and absolute values add up the reach of both sides: a square
    // of 10 turned by 45 degrees needs about 14.1 each way.
    return Rect::centred(std::abs(a) * rect.w + std::abs(c) * rect.h,
                         std::abs(b) * rect.w + std::abs(d) * rect.h, map(rect.centre()));
}

std::optional<Affine> Affine::inverse() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Affine Affine::operator*(const Affine& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace pof
