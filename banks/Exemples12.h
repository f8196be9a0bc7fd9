#pragma once

#include "banks/Issue.h"
#include "common/Categorie12.h"

namespace pof {

struct Affirmation {
    std::string texte;
    /// Worked out from the device.
    bool vraie;
};

/// A device set up in one way, and three statements about it, of which exactly one is true.
struct Exemple12 {
    /// The faces, sectors, zones, tokens, tiles or cards. For coins, every toss, as in "PF".
    Issues issues;
    std::array<Affirmation, 3> affirmations;

    /// From 1.
    int numBonneRep() const;
};

/// Examples are numbered from 1.
const Exemple12& exemple12(Categorie12 categorie, int numExemple);

} // namespace pof
