#include "devices/Flechette.h"

#include "common/Cibles.h"

#include <cmath>

namespace pof {

void Flechette::setCible(Piece& cible) {
    cible["flechette"].setAlpha(0);
    cible.onPress([this, &cible] { lanceFlechette(cible); });
}

void Flechette::lanceFlechette(Piece& cible) {
    const Point impact = pointDImpact();
    const double inclinaison = std::atan2(impact.x, 110 - std::abs(impact.y)) / radians(1) / 2;
    Piece& flechette = cible["flechette"].setPosition({0, 140}).setRotation(inclinaison).setAlpha(1);
    flechette["pointe"].setFrame(1);
    tweens.to(flechette, 0.5s, Ease::CircIn).position(impact).then([this, &flechette] {
        flechette["pointe"].setFrame(2);
        playSound(Son::Poc);
    });
}

// The ends of the range, which `zelbo` draws less often, lie outside the target: all its points are alike.
Point Flechette::pointDImpact() {
    while (true) {
        const Point point{hasard.zelbo(-85, 85, 1, 100), hasard.zelbo(-85, 85, 1, 100)};
        if (std::hypot(point.x, point.y) <= rayonCible)
            return point;
    }
}

} // namespace pof
