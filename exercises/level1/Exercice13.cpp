/*
 * Offers the degrees of probability as buttons. A click selects one and can be changed until
 * validation, and montre gives each button its look for the current stage. repE carries the choice
 * from select to corrigeChoix.
 */
#include "exercises/level1/Exercice13.h"

#include "ui/Effets.h"

namespace pof {

void Exercice13::initChoix() {
    btValider().setY(yValider);
    for (const ZoneProba degre : toutesLesZones) {
        montre(degre, Repos);
        tweens.set(bouton(degre)).size({180, 70.6});
        bouton(degre).field("val").setText(nomDeZone(degre));
        // The old handlers are dropped before the new one is set, as the buttons serve again at
        // each question.
        armeGrowBt(bouton(degre).disarm().onClick([this, degre] { select(degre); }));
    }
}

void Exercice13::select(ZoneProba degre) {
    playSound(Son::Sound02);
    repE = degre;
    for (const ZoneProba autre : toutesLesZones)
        montre(autre, autre == degre ? Choisi : Repos);
    // Touchable only when fully shown.
    tweens.to(btValider(), 0.3s, Ease::BackOut).alpha(1).then([this] { btValider().setTouchable(true); });
}

void Exercice13::corrigeChoix(ZoneProba attendu) {
    for (const ZoneProba degre : toutesLesZones)
        bouton(degre).disarm(Touch::Click).disarm(Touch::HoverIn);
    // The order matters: when the choice is right, both calls reach the same button and Juste must
    // win.
    montre(repE, Faux);
    montre(attendu, Juste);
}

void Exercice13::montre(ZoneProba degre, Aspect aspect) {
    bouton(degre).setFrame(aspect)["val"].setX(aspect == Repos ? -100 : -75);
}

} // namespace pof
