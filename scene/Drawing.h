#pragma once

#include "common/Color.h"
#include "scene/Path.h"

#include <vector>

namespace pof {

/// A flat colour or a gradient through evenly spaced colours.
struct Paint {
    enum class Kind { Flat, Linear, Radial };

    Kind kind = Kind::Flat;
    std::vector<Color> colors;
    Point from; ///< The start of a linear gradient, the centre of a radial one.
    Point to;   ///< Where the last colour is reached.

    Paint(Color color) : colors{color} {}
    Paint(std::uint32_t rgb) : Paint(Color(rgb)) {}
    Paint(Kind kind, std::vector<Color> colors, Point from, Point to)
        : kind(kind), colors(std::move(colors)), from(from), to(to) {}
};

inline Paint linear(Point from, Point to, std::vector<Color> colors) {
    return {Paint::Kind::Linear, std::move(colors), from, to};
}

/// From the top of `rect` to its bottom.
inline Paint vertical(const Rect& rect, std::vector<Color> colors) {
    return linear({0, rect.y}, {0, rect.bottom()}, std::move(colors));
}

inline Paint radial(Point centre, double radius, std::vector<Color> colors) {
    return {Paint::Kind::Radial, std::move(colors), centre, centre + Point{radius, 0}};
}

struct Shape {
    Path path;
    Paint paint;
    /// 0 fills the path; otherwise it is traced with round ends and joins.
    double strokeWidth = 0;

    Rect bounds() const { return path.bounds().grown(strokeWidth / 2); }
};

/// Shapes painted in order. A drawing never changes once a display list holds it.
struct Drawing {
    std::vector<Shape> shapes;
    Rect bounds;
    /// Above 0, only the blurred silhouette is painted, in the colour of the first shape.
    double blur = 0;
    /// An area that something opaque covers, where a blurred drawing need not be painted.
    Rect covered;

    void add(Shape shape) {
        bounds = bounds.united(shape.bounds().grown(blur));
        shapes.push_back(std::move(shape));
    }
};

/// Pulls every colour of a piece toward one colour; an amount of 1 makes the piece flat.
struct Tint {
    Color color;
    double amount = 0;

    Color applied(Color original) const { return amount > 0 ? original.mixed(color, amount) : original; }
    /// The one tint that does what `inner`, then this one, would do.
    Tint over(const Tint& inner) const {
        const double total = 1 - (1 - amount) * (1 - inner.amount);
        return amount > 0 ? Tint{inner.color.mixed(color, amount / total), total} : inner;
    }

    bool operator==(const Tint&) const = default;
};

/// The blurred silhouette of a piece, painted under it. With no distance it is a glow.
struct Shadow {
    Color color{0, 0};
    double blur = 0;
    double distance = 0;
    double angle = 45; ///< 0 is to the right, 90 downwards.

    bool operator==(const Shadow&) const = default;
};

} // namespace pof
