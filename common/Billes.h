#pragma once

#include "common/Hasard.h"

#include <array>
#include <string>

// The marbles of exercises 25 and 32.
namespace pof {

enum class CouleurBille { Bleue, Verte, Rouge };

inline constexpr std::array couleursDesBilles{CouleurBille::Bleue, CouleurBille::Verte, CouleurBille::Rouge};

/// The most marbles that exercise 25 gives to colour.
inline constexpr int billesParRangee = 9;

/// What the bag of exercise 32 holds at level 1, 2 or 3.
constexpr int maxBilles(int niveau) {
    return 6 + 2 * niveau;
}

/// "bleue", "verte" or "rouge".
std::string adjectif(CouleurBille couleur);

/// A marble's picture is white on frame 1, and takes the three colours on frames 2 to 4.
constexpr int imageDe(CouleurBille couleur) {
    return static_cast<int>(couleur) + 2;
}

/// How many marbles of each colour.
struct Billes {
    std::array<int, 3> nombres{};

    int& operator[](CouleurBille couleur) { return nombres.at(static_cast<std::size_t>(couleur)); }
    int operator[](CouleurBille couleur) const { return nombres.at(static_cast<std::size_t>(couleur)); }
    int total() const { return nombres[0] + nombres[1] + nombres[2]; }

    bool operator==(const Billes&) const = default;
};

/// "The marble is of that colour", or its contrary: "it is of one of the two others".
struct EvenementBille {
    CouleurBille couleur = CouleurBille::Bleue;
    bool contraire = false;

    int favorables(const Billes& billes) const {
        return contraire ? billes.total() - billes[couleur] : billes[couleur];
    }
};

/// `total` marbles, `nombre` of which are of that colour. Chance shares the rest between the two others.
Billes completeAuHasard(CouleurBille couleur, int nombre, int total, Hasard& hasard);

} // namespace pof
