#pragma once

#include "assets/Plateau.h"
#include "common/Cibles.h"

namespace pof {

/// The dart of a target made by `supportCible`. Where it lands is only shown.
class Flechette : private Plateau {
public:
    explicit Flechette(const Plateau& plateau) : Plateau(plateau) {}

    /// Hides the dart; from now on a press on the target throws it.
    void setCible(Piece& cible);

private:
    void lanceFlechette(Piece& cible);
    Point pointDImpact(const std::vector<ZoneCible>& zones);
};

} // namespace pof
