/*
 * Start-up waits one clock tick and opens the main menu. After that a screen number leads either
 * back to the menu or to the exercise that answers to it.
 */
#include "app/EcranPrincipal.h"

namespace pof {

EcranPrincipal::EcranPrincipal(Stage& stage, const Ports& ports, std::uint64_t graine)
    : ports(ports), hasard(graine), plateau{stage, assets, sons, hasard} {
    stage.perspective = Perspective(1, {512, 384});
    stage.clock.after(Clock::tickLength, [this] { goEcran(ecranAccueil); });
}

void EcranPrincipal::goEcran(int ecran) {
    ecranCourant = ecran;
    if (ecran == ecranAccueil)
        return menuPrincipal.ouvre();
    // A number that matches no exercise still becomes the current screen, but opens nothing.
    for (Exercice* exercice : exercices)
        if (ecranDe(exercice->numExo) == ecran)
            ouvreExercice(*exercice);
}

void EcranPrincipal::ouvreExercice(Exercice& exercice) {
    cadre.setTitreExo(exercice.numExo);
    cadre.setQuitteExo();
    cadre.setMenuExo(exercice.numExo);
    exercice.setListenerMenu();
}

} // namespace pof
