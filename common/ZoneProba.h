#pragma once

#include <array>

namespace pof {

/// The five degrees of likelihood, numbered as the places of the probability line.
enum class ZoneProba { Impossible = 1, PeuProbable, UneChanceSurDeux, Probable, Certain };

inline constexpr int nbZones = 5;
inline constexpr std::array toutesLesZones{ZoneProba::Impossible, ZoneProba::PeuProbable,
                                           ZoneProba::UneChanceSurDeux, ZoneProba::Probable,
                                           ZoneProba::Certain};

constexpr int numero(ZoneProba zone) {
    return static_cast<int>(zone);
}

constexpr const char* nomDeZone(ZoneProba zone) {
    constexpr std::array noms{"Impossible", "Peu probable", "1 chance sur 2", "Probable", "Certain"};
    return noms.at(numero(zone) - 1);
}

/// The degree of an event that `favorables` of `total` equally likely outcomes realise.
constexpr ZoneProba zoneDe(int favorables, int total) {
    if (favorables == 0)
        return ZoneProba::Impossible;
    if (favorables == total)
        return ZoneProba::Certain;
    if (2 * favorables == total)
        return ZoneProba::UneChanceSurDeux;
    return 2 * favorables < total ? ZoneProba::PeuProbable : ZoneProba::Probable;
}

} // namespace pof
