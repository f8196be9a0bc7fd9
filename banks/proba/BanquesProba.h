#pragma once

#include "banks/proba/QuestionProba.h"

namespace pof {

/// The twin exercises. They share their devices and most events; the first speaks of chances and has two
/// levels, the second speaks of probability and has three.
enum class ExoProba { Chances = 23, Probabilite = 33 };

constexpr int nbNiveauxDe(ExoProba exo) {
    return exo == ExoProba::Chances ? 2 : 3;
}

BanqueProba banqueRoues(ExoProba exo);
BanqueProba banqueDes(ExoProba exo);
BanqueProba banqueLettres(ExoProba exo);
BanqueProba banqueJetons(ExoProba exo);
/// Ten classes a level, drawn at random.
BanqueProba setQTab(ExoProba exo, Hasard& hasard);
/// Chance picks the single cards of exercise 23.
BanqueProba setQCartes(ExoProba exo, Hasard& hasard);

/// The six banks of one exercise, built once at start-up.
struct BanquesProba {
    BanquesProba(ExoProba exo, Hasard& hasard)
        : arrayRoue(banqueRoues(exo)), arrayDe(banqueDes(exo)), arrayLettres(banqueLettres(exo)),
          arrayTab(setQTab(exo, hasard)), arrayCartes(setQCartes(exo, hasard)),
          arrayJeton(banqueJetons(exo)) {}

    const BanqueProba arrayRoue, arrayDe, arrayLettres, arrayTab, arrayCartes, arrayJeton;
};

} // namespace pof
