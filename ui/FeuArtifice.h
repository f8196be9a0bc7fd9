#pragma once

#include "assets/Plateau.h"

namespace pof {

/// Bursts of confetti, which go on falling over whatever screen follows.
class FeuArtifice : Plateau {
public:
    explicit FeuArtifice(const Plateau& plateau) : Plateau(plateau) {}

    void fireWorks(Point origine);

private:
    struct Particule {
        PieceRef disque;
        Point pas; ///< In window pixels per tick.
    };

    void createParticules(Point origine);
    void onEnterFrameConfetis();

    PieceRef confettis;
    std::vector<Particule> particles;
};

} // namespace pof
