/*
 * Builds outlines as two lists, verbs and points, that must stay in step: a reader takes as many
 * points as each verb needs. The basic steps append to both, the ready-made shapes chain those
 * steps, and `outline` drives them from text. Mapping changes the points alone, since the affine
 * image of a Bézier curve is the curve of its mapped control points.
 */
#include "scene/Path.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pof {

Path& Path::moveTo(Point point) {
    verbs_.push_back(Verb::Move);
    points_.push_back(point);
    return *this;
}

Path& Path::lineTo(Point point) {
    // At the start or after a Close, a line has nothing to start from and becomes a move.
    // `polyline` and `arc` rely on this to begin a path.
    if (verbs_.empty() || verbs_.back() == Verb::Close)
        return moveTo(point);
    verbs_.push_back(Verb::Line);
    points_.push_back(point);
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point end) {
    verbs_.push_back(Verb::Curve);
    points_.insert(points_.end(), {control1, control2, end});
    return *this;
}

Path& Path::curveTo(Point control, Point end) {
    // The curve starts at the last point, so the path must already have one.
    const Point start = points_.back();
    // A quadratic curve equals the cubic whose controls lie two thirds of the way to the single
    // control. From (0, 0) by (3, 0) to (3, 3), they are (2, 0) and (3, 1).
    return curveTo(start + (control - start) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
}

Path& Path::arc(Point centre, double radius, double fromDegrees, double sweepDegrees) {
    // One curve covers at most 90 degrees, which keeps it close to a circle: a sweep of 100
    // becomes two of 50. At least one piece keeps the division below from dividing by zero.
    const int quarters = std::max(1, static_cast<int>(std::ceil(std::abs(sweepDegrees) / 90)));
    const double step = sweepDegrees / quarters;
    // The usual handle length for a circular arc, about 0.552 of the radius at 90 degrees. A
    // negative sweep makes it negative, which turns the handles the other way.
    const double handle = radius * 4 / 3 * std::tan(radians(step) / 4);
    lineTo(centre + Point::polar(radius, fromDegrees));
    for (int i = 0; i < quarters; ++i) {
        const double start = fromDegrees + i * step;
        const Point end = centre + Point::polar(radius, start + step);
        // The last point is where this piece starts, and 90 degrees on from the radius is the
        // direction of travel there.
        curveTo(points_.back() + Point::polar(handle, start + 90),
                end - Point::polar(handle, start + step + 90), end);
    }
    return *this;
}

Path& Path::close() {
    verbs_.push_back(Verb::Close);
    return *this;
}

Path& Path::add(const Path& other) {
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    return *this;
}

Path Path::mapped(const Affine& map) const {
    Path result = *this;
    for (Point& point : result.points_)
        point = map.map(point);
    return result;
}

Path Path::placed(Point position, double scale, double degrees) const {
    return mapped(Affine::placing(position, scale, degrees));
}

Rect Path::bounds() const {
    if (points_.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(points_, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points_, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Path rectangle(const Rect& rect, double cornerRadius) {
    // Limited to half the shorter side, so the corners never overlap: a radius of 8 in a 20 by 10
    // rectangle becomes 5.
    const double radius = std::min({cornerRadius, rect.w / 2, rect.h / 2});
    if (radius <= 0)
        return polygon({{rect.x, rect.y},
                        {rect.right(), rect.y},
                        {rect.right(), rect.bottom()},
                        {rect.x, rect.bottom()}});
    // The corners of this inner rectangle are the centres of the arcs. Each arc first draws a line
    // to its start, which makes the straight sides, and `close` adds the top one.
    const Rect centres = rect.grown(-radius);
    return Path()
        .arc({centres.right(), centres.y}, radius, 0, 90)
        .arc({centres.right(), centres.bottom()}, radius, 90, 90)
        .arc({centres.x, centres.bottom()}, radius, 180, 90)
        .arc({centres.x, centres.y}, radius, 270, 90)
        .close();
}

Path ellipse(const Rect& rect) {
    // The circle is built once, then stretched by half the width and height and moved to the
    // centre.
    static const Path unit = Path().arc({}, 1, 0, 360).close();
    return unit.mapped({rect.w / 2, 0, 0, rect.h / 2, rect.centre().x, rect.centre().y});
}

Path disc(Point centre, double radius) {
    return ellipse(Rect::centred(2 * radius, 2 * radius, centre));
}

Path sector(Point centre, double radius, double fromDegrees, double sweepDegrees) {
    // The arc's line to its start is the first straight edge, and `close` draws the second.
    return Path().moveTo(centre).arc(centre, radius, fromDegrees, sweepDegrees).close();
}

Path line(Point from, Point to) {
    return polyline({from, to});
}

Path polyline(const std::vector<Point>& points) {
    Path path;
    for (Point point : points)
        path.lineTo(point);
    return path;
}

Path polygon(const std::vector<Point>& points) {
    return polyline(points).close();
}

Path outline(std::string_view commands) {
    std::string_view rest = commands;
    const auto fail = [commands] { throw std::logic_error("bad outline: " + std::string(commands)); };
    const auto more = [&rest] {
        // With nothing but separators left the search gives npos, and the minimum then clears the
        // rest.
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" ,")));
        return !rest.empty();
    };
    const auto number = [&] {
        more();
        double value = 0;
        // Reading stops at the first character that does not fit, so "10-5" gives 10 and then -5.
        const auto read = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (read.ec != std::errc{})
            fail();
        rest.remove_prefix(static_cast<std::size_t>(read.ptr - rest.data()));
        return value;
    };
    // Braces evaluate from left to right, so x is read before y.
    const auto point = [&number] { return Point{number(), number()}; };

    Path path;
    while (more()) {
        const char command = rest.front();
        rest.remove_prefix(1);
        if (command == 'M') {
            path.moveTo(point());
        } else if (command == 'L') {
            path.lineTo(point());
        } else if (command == 'Q') {
            // Read in a statement of its own, because the arguments of a call are evaluated in no
            // fixed order.
            const Point control = point();
            path.curveTo(control, point());
        } else if (command == 'C') {
            const Point control1 = point();
            const Point control2 = point();
            path.curveTo(control1, control2, point());
        } else if (command == 'Z') {
            path.close();
        } else {
            fail();
        }
    }
    return path;
}

} // namespace pof
