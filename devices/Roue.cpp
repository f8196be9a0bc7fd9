#include "devices/Roue.h"

#include "assets/devices/Roue.h"

#include <cmath>

namespace pof {
namespace {

constexpr double amortissement = 0.96;
constexpr double carreVitesseArret = 0.2;

int nbSecteurs(const Piece& roue) {
    return roue.frame() + 2;
}

/// The labels ride on the disc but stay upright, so that a 6 never reads as a 9.
void tourneDisque(Piece& roue, double angle) {
    Piece& disque = roue["roues"].setRotation(angle);
    for (int i = 0; i < nbSecteurs(roue); ++i) {
        Piece& label = disque[numerote("val", i)];
        const Point versLeCentre = Affine::placing({}, 1, -angle).map(label.box().centre());
        label.setRotation(-angle).setPosition(disque[numerote("pastille", i)].position() - versLeCentre);
    }
}

} // namespace

int secteurDesigne(double angle, int nbSecteurs) {
    const auto passes = static_cast<int>(std::floor(angle * nbSecteurs / 360 + avanceDuPremierSecteur));
    return (nbSecteurs - passes % nbSecteurs) % nbSecteurs;
}

int Roue::setDataRoue(Piece& roue, const std::vector<std::string>& labels,
                      const std::vector<Color>& couleurs) {
    const double angle = roue["roues"].rotation();
    tourneDisque(motif::markWheel(roue, labels, couleurs), angle);
    if (roueLue.is(&roue))
        roueLue = {};
    roue.setTouchable(true).onPress([this, &roue] { lancerRoue(roue); });
    return nbSecteurs(roue);
}

void Roue::setRoueLue(Piece& roue, const std::vector<int>& valeurs, const std::vector<Color>& couleurs,
                      const Callback& auLancer) {
    std::vector<std::string> labels(valeurs.size());
    std::ranges::transform(valeurs, labels.begin(), [](int valeur) { return std::to_string(valeur); });
    setDataRoue(roue, labels, couleurs);
    roueLue = roue;
    valeursLues = valeurs;
    valeurRoue = 0;
    roue.onPress([this, &roue, auLancer] {
        lancerRoue(roue);
        auLancer();
    });
}

void Roue::lancerRoue(Piece& roue) {
    sons.stopDernier();
    testRoue(roue);
}

void Roue::testRoue(Piece& roue) {
    arrete();
    playSound(Son::Loterie);
    loterie = sons.dernier();
    targetRoue = roue;
    vitesse = arrondi(30 + 30 * hasard.uniforme());
    roue.onTick([this] { roueEnterFrameHandler(); });
}

void Roue::roueEnterFrameHandler() {
    const double angle = std::fmod(targetRoue["roues"].rotation() + vitesse, 360);
    tourneDisque(targetRoue, angle);
    if (vitesse * vitesse > carreVitesseArret) {
        vitesse *= amortissement;
        return;
    }
    if (roueLue.is(&*targetRoue))
        valeurRoue = valeursLues.at(static_cast<std::size_t>(secteurDesigne(angle, nbSecteurs(targetRoue))));
    arrete();
}

void Roue::stopRoue() {
    if (roueTourne())
        sons.stop(loterie);
    arrete();
}

void Roue::desactive(Piece& roue) {
    stopRoue();
    roue.disarm();
}

void Roue::arrete() {
    if (targetRoue)
        targetRoue->stopTick();
    targetRoue = {};
    vitesse = 0;
}

} // namespace pof
