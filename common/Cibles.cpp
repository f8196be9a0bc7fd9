/*
 * Keeps the zones of the four targets in a table built on the first call and returns references
 * into it.
 */
#include "common/Cibles.h"

#include <array>

namespace pof {

const std::vector<ZoneCible>& zonesCible(int numero) {
    // Unnamed values follow the field order: colour, points, inner and outer radius, start,
    // opening. Empty braces mean a zone without points.
    static const std::array<std::vector<ZoneCible>, nbCibles> cibles{{
        {{.couleur = rouge, .debut = 180, .ouverture = 180},
         {.couleur = bleu, .debut = 0, .ouverture = 90},
         {.couleur = jaune, .debut = 90, .ouverture = 45},
         {.couleur = vert, .debut = 135, .ouverture = 45}},
        {{bleu, {}, 46}, {rouge, {}, 21, 46}, {jaune, {}, 0, 21}},
        {{vert, 10, 60}, {bleu, 20, 40, 60}, {orange, 50, 19, 40}, {jaune, 100, 0, 19}},
        {{bleu, 10, 25, rayonCible, 0, 90},
         {vert, 20, 25, rayonCible, 90, 90},
         {bleu, 10, 25, rayonCible, 180, 90},
         {orange, 5, 25, rayonCible, 270, 90},
         {jaune, 50, 0, 25}},
    }};
    return cibles.at(numero - 1);
}

} // namespace pof
