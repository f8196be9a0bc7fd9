#pragma once

#include "assets/Plateau.h"

namespace pof {

/// The children `racine`1, `racine`2... of a piece, for as long as they go on.
std::vector<Piece*> enfantsNumerotes(const Piece& parent, std::string_view racine);

/// Gathers the pieces at `centre` in `duree`, deals them back to their places in a shuffled order,
/// then calls `suite`. The moves go with the pieces.
void melangePlaces(const Plateau& plateau, const std::vector<Piece*>& pieces, Point centre, Seconds duree,
                   const Callback& suite);

} // namespace pof
