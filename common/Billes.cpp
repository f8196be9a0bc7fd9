/*
 * Names marble colours in French and fills a bag whose count for one colour is fixed.
 */
#include "common/Billes.h"

#include "common/Nombres.h"

namespace pof {

std::string adjectif(CouleurBille couleur) {
    constexpr std::array adjectifs{"bleue", "verte", "rouge"};
    return adjectifs.at(static_cast<std::size_t>(couleur));
}

Billes completeAuHasard(CouleurBille couleur, int nombre, int total, Hasard& hasard) {
    const auto autre = [couleur](std::size_t rang) {
        return couleursDesBilles.at((static_cast<std::size_t>(couleur) + rang) % couleursDesBilles.size());
    };
    Billes billes;
    billes[couleur] = nombre;
    billes[autre(1)] = arrondi(hasard.zelbo(0, total - nombre, 1, -1));
    // Must come last: total() then sums the two counts already set. With 3 of 8 fixed and 2 drawn,
    // 3 remain.
    billes[autre(2)] = total - billes.total();
    return billes;
}

} // namespace pof
