#pragma once

#include "devices/De.h"
#include "devices/DeuxDes.h"

namespace pof {

/// The random devices, one of each, which the exercises set up in their own pieces.
struct Dispositifs {
    explicit Dispositifs(const Plateau& plateau);

    De de;
    DeuxDes deuxDes;
};

} // namespace pof
