/*
 * Animates the throw of a die over a fixed number of steps. A throw fixes the start and end poses,
 * and each frame is then computed from the step counter alone, so no error builds up and the die
 * ends exactly on its face.
 */
#include "devices/Cube.h"

#include <cmath>

namespace pof {
namespace {

/// `but` plus the whole turns that bring it nearest to `course` beyond `depart`: half a turn away at least.
double angleFinal(double depart, double course, double but) {
    // From 0 with a spin of 500 towards 90: round(410 / 360) = 1, so the die ends at 450.
    const double tours = std::round((depart + std::max(course, 360.0) - but) / 360);
    return but + 360 * tours;
}

} // namespace

Cube::Cube(const Plateau& plateau, Piece& cible, std::vector<int> faces, Color couleur)
    : de(plateau.ajoute(cible, "Cube")), faces(std::move(faces)), couleur(couleur) {
    createCubeValeur(de, this->faces, couleur);
    de->setScale(cible.box().h / 5 / areteCube);
    dessine();
}

void Cube::lance(Hasard& hasard, Elan elan) {
    const auto course = [&] { return nbPas * std::lerp(elan.min, elan.max, hasard.uniforme()); };
    // Must come before `pas` is reset: a die thrown again in mid-air starts from its present pose.
    depart = pose();
    face = static_cast<std::size_t>(hasard.entier(0, 5));
    const Pose but = solideCube().faces.at(face);
    arrivee = {angleFinal(depart.x, course(), but.x), angleFinal(depart.y, course(), but.y)};
    pas = 0;
}

void Cube::avance() {
    if (!enVol())
        return;
    ++pas;
    dessine();
}

Pose Cube::pose() const {
    const double reste = 1 - static_cast<double>(pas) / nbPas;
    // The power makes the spin fast at first and brings it to rest at the last step.
    return depart.vers(arrivee, 1 - std::pow(reste, 1.4));
}

void Cube::dessine() const {
    // Runs from -1 at step 0 through 0 at step 19 to 1 at step 29, so the height follows a
    // parabola: 0, 1, 0.
    const double loinDuSommet =
        static_cast<double>(pas - pasDuSommet) / (pas < pasDuSommet ? pasDuSommet : nbPas - pasDuSommet);
    const double hauteur = 1 - loinDuSommet * loinDuSommet;
    de["corps"].setY(-0.55 * areteCube * hauteur).setScale(1 + 0.14 * hauteur);
    de["ombre"].setScale(1 - 0.25 * hauteur).setAlpha(1 - 0.5 * hauteur);
    tourneSolide(de, solideCube(), pose(), couleur, enVol());
}

} // namespace pof
