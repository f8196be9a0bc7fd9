#pragma once

#include "common/CodeCarte.h"
#include "scene/Piece.h"

// The small objects of the game, drawn once for the devices, the pictograms and the illustrations.
namespace pof::motif {

/// The pips of a die face of that side, centred on the origin.
Path pips(int value, double side);
void dieFace(Piece& piece, Point centre, double side, int value, Color color = 0xFFFFFF);
/// A die seen from a corner, showing three faces; `size` is its height.
void die(Piece& piece, Point centre, double size, Color color = 0xFFFFFF);
/// A four-sided die seen from an edge.
void tetrahedron(Piece& piece, Point centre, double size, int value);

enum class Side { Pile, Face };
/// Pile is a silver side with a figure 1; face is a gold side with a face.
void coin(Piece& piece, Point centre, double radius, Side side);

/// A suit sign, 100 high, centred on the origin.
Path suit(Enseigne enseigne);
Color suitColor(Enseigne enseigne);

void marble(Piece& piece, Point centre, double radius, Color color);
/// A small wheel with its rim, hub and pointer, and no labels.
void wheel(Piece& piece, Point centre, double radius, const std::vector<Color>& sectors);

} // namespace pof::motif
