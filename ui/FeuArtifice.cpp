/*
 * Throws bursts of coloured discs and moves them at each tick until they have fallen below the
 * scene. All of them live in one layer, confettis, made by the first burst and removed with its
 * last disc, which also ends the tick handler.
 */
#include "ui/FeuArtifice.h"

namespace pof {

void FeuArtifice::fireWorks(Point origine) {
    stage.clock.every(0.2s, 8, [this, origine] { createParticules(origine); });
}

void FeuArtifice::createParticules(Point origine) {
    constexpr std::array couleurs{orange, vert, jaune, rouge, bleu2, Color(0x4A90AB)};
    if (!confettis.shown())
        confettis =
            stage.root().add("confettis").setTouchable(false).onTick([this] { onEnterFrameConfetis(); });
    for (int i = 0; i < 100; ++i) {
        const Color couleur = couleurs.at(static_cast<std::size_t>(hasard.zelbo(0, 5, 1, 8)));
        Piece& disque = confettis->add({}, origine).fill(disc({}, 4 + 5 * hasard.uniforme()), couleur);
        const double vitesse = 20 + 20 * hasard.uniforme();
        particles.push_back({disque, Point{hasard.uniforme() - 0.5, hasard.uniforme() - 0.5} * vitesse});
    }
}

void FeuArtifice::onEnterFrameConfetis() {
    constexpr double pesanteur = 0.3;
    // Repeated at each tick, since the next screen may add its pieces above the layer.
    confettis->bringToFront();
    for (auto& [disque, pas] : particles) {
        disque->setPosition(disque->position() + pas);
        // Gravity bends the path: a disc thrown at -6 climbs for 20 ticks, then falls faster and
        // faster.
        pas.y += pesanteur;
        if (disque->y() > hauteurScene)
            disque->remove();
    }
    // A removed disc has no parent left. Erasing waits until the loop is over, because it would
    // upset the iteration.
    std::erase_if(particles, [](const Particule& particule) { return !particule.disque->parent(); });
    if (particles.empty())
        confettis->remove();
}

} // namespace pof
