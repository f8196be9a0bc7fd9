#pragma once

#include "assets/devices/Solide.h"
#include "common/Palette.h"

// The artwork of the dice. The assets `Cube` and `Tetraedre` are a body `corps` over a shadow `ombre`;
// `Face1` to `Face6` are the flat faces of the net.
namespace pof {

/// The colours of the two dice that are thrown together.
inline constexpr Color couleurDe1 = violet;
inline constexpr Color couleurDe2 = orange;
inline constexpr Color couleurTetraedre = bleu2;

/// The edge of `Cube` in its own units, and the side of a face of the net in the units of its holder.
inline constexpr double areteCube = 100;
inline constexpr double cotePatron = 325;

const Solide& solideCube();
const Solide& solideTetraedre();

/// Gives a new `Cube` its body, with the pips of these six values.
void createCubeValeur(Piece& cube, const std::vector<int>& faces, Color couleur);

/// The invisible holder of a die of that edge, which rests on `centre`. Leave it, in edges, 1 on each
/// side, 0.9 below, and 1.6 above for the jump. An edge of 90 to 130 looks right.
Piece& supportDe(Piece& parent, std::string name, Point centre, double arete);
/// The holder of a net that is 3 `cote` wide and 4 `cote` high, centred on `centre`.
Piece& supportPatron(Piece& parent, std::string name, Point centre, double cote);

} // namespace pof
