#pragma once

#include "scene/Geometry.h"

#include <string_view>
#include <vector>

namespace pof {

/// An outline of straight and curved segments. Where it overlaps itself, it is filled once.
class Path {
public:
    /// Move and Line take one point, Curve three, Close none.
    enum class Verb : char { Move, Line, Curve, Close };

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& curveTo(Point control1, Point control2, Point end);
    Path& curveTo(Point control, Point end);
    /// Goes to the start of the arc, then along it. Angles as in `Point::polar`.
    Path& arc(Point centre, double radius, double fromDegrees, double sweepDegrees);
    Path& close();
    Path& add(const Path& other);

    Path mapped(const Affine& map) const;
    /// Scaled and turned about the origin, then moved to `position`.
    Path placed(Point position, double scale = 1, double degrees = 0) const;
    /// Encloses the outline and its control points.
    Rect bounds() const;

    const std::vector<Verb>& verbs() const { return verbs_; }
    const std::vector<Point>& points() const { return points_; }

private:
    std::vector<Verb> verbs_;
    std::vector<Point> points_;
};

Path rectangle(const Rect& rect, double cornerRadius = 0);
Path ellipse(const Rect& rect);
Path disc(Point centre, double radius);
Path sector(Point centre, double radius, double fromDegrees, double sweepDegrees);
Path line(Point from, Point to);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& points);
/// From the absolute commands M, L, Q, C and Z of an SVG path: `outline("M0 0 L10 0 Q10 10 0 10 Z")`.
Path outline(std::string_view commands);

} // namespace pof
