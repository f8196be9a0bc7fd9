/*
 * Rolls a four-sided die as a timed turn between two poses. A throw draws its result at once,
 * takes the pose of that face as target, and a per-frame step turns the solid there. `tempsDebut`
 * holds a value while a roll is under way.
 */
#include "devices/Tetraedre.h"

#include "assets/devices/Des.h"

#include <cmath>

namespace pof {

std::shared_ptr<Tetraedre> Tetraedre::cree(const Plateau& plateau, Piece& parent, double tailleDe) {
    auto de = std::make_shared<Tetraedre>(plateau, tailleDe);
    parent.adopt(*de);
    return de;
}

Tetraedre::Tetraedre(const Plateau& plateau, double tailleDe)
    : Piece(plateau.stage, "Tetraedre"), plateau(plateau), conteneur3D(plateau.ajoute(*this, "Tetraedre")),
      cible(solideTetraedre().faces.at(1)) {
    conteneur3D.setScale(tailleDe / 100).onClick([this] { lancerLeDe(); });
    tourneSolide(conteneur3D, solideTetraedre(), cible, couleurTetraedre);
}

void Tetraedre::lancerLeDe() {
    // Read before `lancerDe`, which sets `tempsDebut`.
    const bool auRepos = !estEnTrainDeLancer();
    lancerDe();
    if (auRepos && auLancer)
        auLancer();
}

void Tetraedre::lancerDe() {
    plateau.sons.playSoundAPart(Son::DeSound);
    if (estEnTrainDeLancer())
        return;
    resultat = plateau.hasard.entier(1, 4);
    const Pose but = solideTetraedre().faces.at(static_cast<std::size_t>(resultat - 1));
    depart = cible;
    // Three turns beyond the nearest whole turn, so the die spins on and still ends on the drawn
    // face. From 1100 the rounding gives 3, and the target is `but.y` + 2160.
    cible = {but.x, but.y + 360 * (std::round(depart.y / 360) + 3)};
    tempsDebut = stage().clock.now();
    onTick([this] { bouclePrincipale(); });
}

void Tetraedre::desactive() {
    conteneur3D.disarm();
    stopTick();
}

void Tetraedre::bouclePrincipale() {
    const double temps = std::min((stage().clock.now() + instant - tempsDebut.value()) / dureeAnimation, 1.0);
    const double part = eased(Ease::CubicOut, temps);
    const double hauteur = 4 * part * (1 - part);
    conteneur3D["corps"].setY(-14 * hauteur);
    conteneur3D["ombre"].setAlpha(1 - 0.4 * hauteur);
    tourneSolide(conteneur3D, solideTetraedre(), depart.vers(cible, part), couleurTetraedre);
    if (temps < 1)
        return;
    // The roll is closed before the callback, so that `aLArrivee` may start another throw without
    // its tick being stopped here.
    tempsDebut.reset();
    stopTick();
    if (aLArrivee && !isLeaving())
        aLArrivee();
}

} // namespace pof
