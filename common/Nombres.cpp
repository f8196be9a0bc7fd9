/*
 * Rounds numbers, converts them to and from text, and builds a fraction from a decimal text
 * through the same strict reader.
 */
#include "common/Nombres.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace pof {

int arrondi(double valeur) {
    return static_cast<int>(std::floor(valeur + 0.5));
}

std::optional<double> lireNombre(std::string_view texte) {
    // On its own, from_chars would also take a minus sign, an exponent, "inf" or "nan".
    if (texte.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    double valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto lecture = std::from_chars(texte.data(), fin, valeur);
    // A second point ends the parse early: "1.2.3" stops after "1.2", short of the end, and gives
    // nothing. So does an empty text.
    if (lecture.ec != std::errc{} || lecture.ptr != fin)
        return std::nullopt;
    return valeur;
}

std::string deuxChiffres(int nombre) {
    return numerote(nombre < 10 ? "0" : "", nombre);
}

std::string numerote(std::string_view racine, int numero) {
    return std::string(racine) + std::to_string(numero);
}

Fraction Dec2Frac8ou10(std::string_view decimal) {
    constexpr std::array huitiemes{0.125, 0.25, 0.375, 0.625, 0.75, 0.875};
    const double valeur = lireNombre(decimal).value_or(0);
    // Eighths are exact in binary, so comparing with == is reliable here. "0.75" gives 6/8, "0.5"
    // gives 5/10, and an unreadable text counts as 0.
    const int denominateur = std::ranges::count(huitiemes, valeur) > 0 ? 8 : 10;
    return {static_cast<int>(valeur * denominateur), denominateur};
}

bool compareArray(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return a == b;
}

} // namespace pof
