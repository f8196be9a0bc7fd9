/*
 * Builds pieces of French sentences by joining strings, with no state between calls. The plural
 * "s" hangs on a count above 1, and articles are recognised by the first letters of the text.
 */
#include "banks/Francais.h"

#include <array>

namespace pof {

std::string remplace(std::string texte, std::string_view blanc, std::string_view mots) {
    // Only the first occurrence is filled; a blank that comes twice needs a second call.
    if (const auto place = texte.find(blanc); place != std::string::npos)
        texte.replace(place, blanc.size(), mots);
    return texte;
}

std::string quantite(int nombre, std::string_view nom) {
    return std::to_string(nombre) + " " + std::string(nom) + (nombre > 1 ? "s" : "");
}

std::string enumere(const std::vector<std::string>& mots, std::string_view conjonction) {
    std::string texte;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        // The last word gets the conjunction, the middle ones a comma. A single word stands alone,
        // and an empty list gives an empty text.
        if (i > 0)
            texte += i + 1 < mots.size() ? ", " : " " + std::string(conjonction) + " ";
        texte += mots[i];
    }
    return texte;
}

std::string apresNegation(const std::string& groupeNominal) {
    const bool indefini = groupeNominal.starts_with("un ") || groupeNominal.starts_with("une ");
    // The cut starts at the blank, which is kept: "de" + " voyelle".
    return indefini ? "de" + groupeNominal.substr(groupeNominal.find(' ')) : groupeNominal;
}

std::string enLettres(Fraction fraction) {
    constexpr std::array nombres{"un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit"};
    constexpr std::array parts{"demi",    "tiers",    "quart",    "cinquième",
                               "sixième", "septième", "huitième", "neuvième"};
    // Denominators run from 2 to 9 and numerators from 1 to 8; outside these, at() throws. 3/4
    // reads parts[2] and nombres[2], hence "trois quarts", while "tiers" already ends in "s".
    const std::string part = parts.at(fraction.denominateur - 2);
    const bool prendUnS = fraction.numerateur > 1 && !part.ends_with('s');
    return nombres.at(fraction.numerateur - 1) + (" " + part) + (prendUnS ? "s" : "");
}

} // namespace pof
