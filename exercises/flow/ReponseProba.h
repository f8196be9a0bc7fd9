#pragma once

#include "common/Fraction.h"

// How exercises 23 and 33 read what the pupil has typed.
namespace pof {

struct ReponseProba {
    /// Why the entry cannot be judged; empty when it can.
    std::string refus;
    Fraction valeur;
};

/// So many chances out of so many.
ReponseProba lireChances(const std::string& chances, const std::string& total);
ReponseProba lireFraction(const std::string& numerateur, const std::string& denominateur);
/// With a decimal comma, and at most four decimals.
ReponseProba lireDecimal(std::string texte);
ReponseProba lirePourcentage(const std::string& texte);

} // namespace pof
