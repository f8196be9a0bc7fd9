/*
 * Derives its draws from the raw 64-bit output of one seeded generator, without the standard
 * distributions, whose results may differ between libraries.
 */
#include "common/Hasard.h"

#include "common/Nombres.h"

#include <random>

namespace pof {

struct Hasard::Moteur {
    std::mt19937_64 bits;
};

Hasard::Hasard(std::uint64_t graine) : moteur(std::make_unique<Moteur>(Moteur{std::mt19937_64(graine)})) {}

Hasard::~Hasard() = default;

double Hasard::uniforme() {
    // Keeps the top 53 bits, as many as a double holds exactly, so that the scaled result stays
    // below 1.
    return static_cast<double>(moteur->bits() >> 11) * 0x1p-53;
}

int Hasard::entier(int min, int max) {
    return min + static_cast<int>(uniforme() * (max - min + 1));
}

double Hasard::zelbo(double min, double max, double pas, double exclu) {
    double tirage = exclu;
    while (tirage == exclu) {
        const double multiple = arrondi((min + uniforme() * (max - min)) / pas) * pas;
        // Rounding to four decimals makes the comparison with `exclu` exact: 3 * 0.1 is slightly
        // above 0.3 and becomes 0.3 again.
        tirage = arrondi(multiple * 10000) / 10000.0;
    }
    return tirage;
}

int Hasard::randomize() {
    return uniforme() > 0.5 ? 1 : -1;
}

} // namespace pof
