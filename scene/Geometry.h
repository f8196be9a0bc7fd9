#pragma once

#include <optional>

// x grows to the right, y downwards; angles are in degrees and grow clockwise.
namespace pof {

double radians(double degrees);

struct Point {
    double x = 0;
    double y = 0;

    /// The point at `radius` from the origin; 0 degrees is straight up.
    static Point polar(double radius, double degrees);

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double w = 0;
    double h = 0;

    constexpr Size operator*(double factor) const { return {w * factor, h * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static constexpr Rect centred(double w, double h, Point centre = {}) {
        return {centre.x - w / 2, centre.y - h / 2, w, h};
    }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    constexpr Size size() const { return {w, h}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
    /// Grown by `margin` on every side, or shrunk if it is negative.
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, w + 2 * margin, h + 2 * margin};
    }

    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    bool intersects(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    /// An empty rectangle adds nothing to the union.
    Rect united(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// A map of the plane: x' = a x + c y + tx and y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns, then moves to `position`.
    static Affine placing(Point position, double scale = 1, double degrees = 0);

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;
    /// Nothing if the map flattens the plane.
    std::optional<Affine> inverse() const;
    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const;

    bool operator==(const Affine&) const = default;
};

} // namespace pof
