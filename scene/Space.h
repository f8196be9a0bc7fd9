#pragma once

#include "scene/Geometry.h"

// The 3D view: z grows away from the viewer.
namespace pof {

struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Where a piece stands in space: the images of its three axes and of its origin.
struct Placement {
    Vector3 xAxis{1, 0, 0};
    Vector3 yAxis{0, 1, 0};
    Vector3 zAxis{0, 0, 1};
    Vector3 origin;

    /// Scales, turns about x, then y, then z (in degrees), and moves to `origin`.
    static Placement of(Vector3 origin, Point scale, Vector3 turns);

    /// Where a direction ends up.
    Vector3 turn(Vector3 direction) const;
    /// Where a point ends up.
    Vector3 map(Vector3 point) const;
    /// The placement that applies `inner` first.
    Placement operator*(const Placement& inner) const;
    /// The piece's plane seen along the z axis, without perspective.
    Affine flat() const { return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y}; }
};

/// A narrow perspective: a flat piece is scaled as a whole by the depth of its origin.
class Perspective {
public:
    /// None: depth changes nothing.
    Perspective() = default;
    Perspective(double fieldOfViewDegrees, Point centre);

    Affine project(const Placement& placement) const;

private:
    double inverseFocal_ = 0;
    Point centre_;
};

} // namespace pof
