#pragma once

#include "scene/Piece.h"

namespace pof {

/// How a solid is turned, in degrees: first about y, then about x.
struct Pose {
    double x = 0;
    double y = 0;

    /// The pose `part` (0 to 1) of the way to `autre`.
    Pose vers(Pose autre, double part) const { return {x + (autre.x - x) * part, y + (autre.y - y) * part}; }
};

/// A regular solid with rounded edges: the body of a die.
struct Solide {
    /// For each face, the pose that brings it upright toward the viewer.
    std::vector<Pose> faces;
    /// The flat part of a face, clockwise around its centre.
    std::vector<Point> contour;
    /// From the centre of the solid to its faces.
    double distance;
    /// The radius of the rounded edges.
    double arrondi;
    /// Between the normals of two neighbouring faces.
    double angleEntreFaces;
    /// The fixed slant of the view, which shows a little of the faces next to the front one.
    Pose vue;
};

/// The child `corps`, centred on the origin of `de`. `marque` draws what face i (from 0) carries,
/// into the piece `pix<i>`. Nothing shows before the first `tourneSolide`.
void construitSolide(Piece& de, const Solide& solide, const std::function<void(Piece&, int)>& marque);
/// Draws the body in that pose, lit from the upper left, with the marks of the faces that can be seen.
/// In motion, its outlines are filled rather than stroked: much quicker, and all but the same pixels.
void tourneSolide(Piece& de, const Solide& solide, Pose pose, Color couleur, bool enMouvement = false);

} // namespace pof
