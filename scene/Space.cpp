/*
 * Composes placements in space and projects them onto the flat window. A placement is held as the
 * images of its axes and origin, so a product maps the inner one's images through the outer;
 * projection then takes depth from the origin alone.
 */
#include "scene/Space.h"

#include <cmath>

namespace pof {

Placement Placement::of(Vector3 origin, Point scale, Vector3 turns) {
    Placement result{{scale.x, 0, 0}, {0, scale.y, 0}};
    const auto turnBy = [&result](double degrees, auto axes) {
        if (degrees != 0)
            result = axes(std::cos(radians(degrees)), std::sin(radians(degrees))) * result;
    };
    turnBy(turns.x, [](double c, double s) { return Placement{{1, 0, 0}, {0, c, s}, {0, -s, c}}; });
    turnBy(turns.y, [](double c, double s) { return Placement{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}; });
    turnBy(turns.z, [](double c, double s) { return Placement{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}; });
    // Set last, because the products above would turn it too.
    result.origin = origin;
    return result;
}

Vector3 Placement::turn(Vector3 v) const {
    return {xAxis.x * v.x + yAxis.x * v.y + zAxis.x * v.z, xAxis.y * v.x + yAxis.y * v.y + zAxis.y * v.z,
            xAxis.z * v.x + yAxis.z * v.y + zAxis.z * v.z};
}

Vector3 Placement::map(Vector3 point) const {
    const Vector3 turned = turn(point);
    return {origin.x + turned.x, origin.y + turned.y, origin.z + turned.z};
}

Placement Placement::operator*(const Placement& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), turn(inner.zAxis), map(inner.origin)};
}

Perspective::Perspective(double fieldOfViewDegrees, Point centre)
    : inverseFocal_(std::tan(radians(fieldOfViewDegrees / 2)) / centre.x), centre_(centre) {}

Affine Perspective::project(const Placement& placement) const {
    if (placement.origin.z == 0)
        return placement.flat();
    // For 90 degrees and a centre at x = 400, a depth of 400 gives a scale of 1 / 2, and the
    // centre stays in place.
    const double scale = 1 / (1 + placement.origin.z * inverseFocal_);
    return Affine::placing(centre_ * (1 - scale), scale) * placement.flat();
}

} // namespace pof
