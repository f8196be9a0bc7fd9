#pragma once

#include <array>
#include <functional>

// The numbered screens.
namespace pof {

inline constexpr int ecranDemarrage = 1;
inline constexpr int ecranAccueil = 2;

/// Exercises 11-15 are screens 5-9, exercises 21-25 screens 11-15, exercises 31-35 screens 18-22.
constexpr int ecranDe(int numExo) {
    constexpr std::array avantLeNiveau{4, 10, 17};
    return avantLeNiveau.at(numExo / 10 - 1) + numExo % 10;
}

/// Enters a screen. It removes nothing: whoever leaves takes their own pieces away, then moves.
using GoEcran = std::function<void(int ecran)>;

} // namespace pof
