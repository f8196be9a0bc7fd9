#include "devices/Roue.h"

#include "assets/devices/Roue.h"

#include <cmath>
#include <utility>

namespace pof {
namespace {

constexpr double amortissement = 0.96;
constexpr double carreVitesseArret = 0.2;
constexpr double vitesseMin = 30;
constexpr double vitesseMax = 60;

/// The slowing of one tick: false once the spin is over, after that tick has turned the disc.
bool ralentit(double& vitesse) {
    if (vitesse * vitesse <= carreVitesseArret)
        return false;
    vitesse *= amortissement;
    return true;
}

/// How many ticks a spin from `vitesse` lasts.
int dureeDeCourse(double vitesse) {
    int ticks = 1;
    while (ralentit(vitesse))
        ++ticks;
    return ticks;
}

/// The start speeds, from 30 to 60 degrees a tick, of every spin that turns the disc by `parcours` degrees
/// and whole turns. A spin of n ticks from v turns it by v times the sum of the first n powers of the
/// slowing.
std::vector<double> vitessesVers(double parcours) {
    std::vector<double> vitesses;
    const int ticksMin = dureeDeCourse(vitesseMin);
    double somme = 0;
    double facteur = 1;
    for (int ticks = 1; ticks <= dureeDeCourse(vitesseMax); ++ticks) {
        somme += facteur;
        facteur *= amortissement;
        if (ticks < ticksMin)
            continue;
        for (double tours = parcours; tours <= vitesseMax * somme; tours += 360) {
            const double vitesse = tours / somme;
            if (vitesse >= vitesseMin && dureeDeCourse(vitesse) == ticks)
                vitesses.push_back(vitesse);
        }
    }
    return vitesses;
}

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
    const bool autresSecteurs = std::cmp_not_equal(labels.size(), nbSecteurs(roue));
    tourneDisque(motif::markWheel(roue, labels, couleurs), angle);
    // A spin aimed at the sectors that the wheel had sets off afresh, aimed at its new ones.
    if (autresSecteurs && roueTourne() && targetRoue.is(&roue))
        vitesse = vitesseVersUnSecteur(angle, nbSecteurs(roue));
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
    vitesse = vitesseVersUnSecteur(roue["roues"].rotation(), nbSecteurs(roue));
    roue.onTick([this] { roueEnterFrameHandler(); });
}

// The sector is drawn first, each with its equal share; then the stop, clear of the sector's lines;
// then a speed that ends there.
double Roue::vitesseVersUnSecteur(double angle, int secteurs) {
    const double ouverture = 360.0 / secteurs;
    const double debut = (-hasard.entier(0, secteurs - 1) - avanceDuPremierSecteur) * ouverture;
    while (true) {
        const double arret = debut + margeDuPointeur + (ouverture - 2 * margeDuPointeur) * hasard.uniforme();
        const double parcours = std::fmod(std::fmod(arret - angle, 360) + 360, 360);
        // Should a stop lie in a gap between the ends of spins one tick apart, another is drawn. With the
        // wheel's speeds and slowing no stop does, so this is only a safeguard.
        const std::vector<double> vitesses = vitessesVers(parcours);
        if (!vitesses.empty())
            return vitesses.at(
                static_cast<std::size_t>(hasard.entier(0, static_cast<int>(vitesses.size()) - 1)));
    }
}

void Roue::roueEnterFrameHandler() {
    const double angle = std::fmod(targetRoue["roues"].rotation() + vitesse, 360);
    tourneDisque(targetRoue, angle);
    if (ralentit(vitesse))
        return;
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
