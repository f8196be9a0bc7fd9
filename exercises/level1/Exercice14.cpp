/*
 * Lets the pupil place a marker on a line divided into zones. toucheZone can be repeated to move
 * the marker, and corrigeChoix then colours the last choice, kept in repE, and shows the expected
 * zone.
 */
#include "exercises/level1/Exercice14.h"

namespace pof {

void Exercice14::initChoix() {
    // Back to its hidden place, from which the first touch brings it up to yValider.
    btValider().setY(yValiderCache);
    exercice["consigne"].setVisible(true);
    ligne()["letA"].setX(0).setAlpha(0)["fond"].setTint(violet);
    ligne()["letAC"].setX(0).setAlpha(0);
    for (const ZoneProba degre : toutesLesZones) {
        zone(degre).setAlpha(0).setTint(violet);
        btZone(degre).onClick([this, degre] { toucheZone(degre); });
    }
    ligne().setTouchable(true);
}

void Exercice14::toucheZone(ZoneProba degre) {
    repE = degre;
    exercice["consigne"].setVisible(false);
    tweens.to(btValider().setTouchable(true), 0.3s, Ease::BackOut).alpha(1).y(yValider);
    // The line ignores touches until the new zone has appeared, so two moves cannot overlap.
    ligne().setTouchable(false);
    placeRepere("letA", degre);
    tweens.to(zone(degre), 0.3s, Ease::BackOut).alpha(1).then([this] { ligne().setTouchable(true); });
    for (const ZoneProba autre : toutesLesZones)
        if (autre != degre)
            tweens.to(zone(autre), 0.2s, Ease::BackIn).alpha(0);
}

void Exercice14::corrigeChoix(ZoneProba attendu) {
    ligne().disarmAll();
    Piece& fondA = ligne()["letA"]["fond"];
    tweens.to(zone(attendu), 0.3s).alpha(1).tint(vert);
    // A right answer needs no second marker, so letAC stays transparent.
    if (repE == attendu) {
        tweens.to(fondA, 0.3s).tint(vert);
        return;
    }
    tweens.to(zone(repE), 0.3s).tint(rouge).alpha(0.5);
    tweens.to(fondA, 0.3s).tint(rouge).alpha(0.5);
    // Tinted at once, as the marker is still transparent.
    ligne()["letAC"]["fond"].setTint(vert);
    placeRepere("letAC", attendu);
}

void Exercice14::placeRepere(const char* repere, ZoneProba degre) {
    tweens.to(ligne()[repere], 0.3s, Ease::BackOut).alpha(1).x(zone(degre).x());
}

} // namespace pof
