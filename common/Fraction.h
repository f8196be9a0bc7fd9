#pragma once

#include <numeric>
#include <string>

namespace pof {

/// A fraction as it is written: 2/4 is worth 1/2 but is not the same fraction.
struct Fraction {
    int numerateur = 0;
    int denominateur = 1;

    Fraction reduite() const {
        const int diviseur = std::gcd(numerateur, denominateur);
        return {numerateur / diviseur, denominateur / diviseur};
    }
    bool seReduit() const { return reduite() != *this; }
    bool vaut(Fraction autre) const {
        return numerateur * autre.denominateur == denominateur * autre.numerateur;
    }
    /// "6/24".
    std::string texte() const { return std::to_string(numerateur) + "/" + std::to_string(denominateur); }

    bool operator==(const Fraction&) const = default;
};

} // namespace pof
