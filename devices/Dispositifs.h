#pragma once

#include "assets/Plateau.h"

namespace pof {

/// The random devices, one of each, which the exercises set up in their own pieces.
struct Dispositifs {
    explicit Dispositifs(const Plateau& plateau);
};

} // namespace pof
