#pragma once

#include "banks/Evenements.h"
#include "banks/proba/BanquesProba.h"

namespace pof {

/// How an explanation goes on from the count of the favourable outcomes.
enum class Conclusion {
    Chances,        ///< On a second line: "On a donc 2 chances sur 6 d'obtenir … (ou 1 chance sur 3)."
    ChancesEnLigne, ///< The same, on the first line.
    Probabilite,    ///< After a colon: "… est donc égale à deux sixièmes, soit un tiers."
};

constexpr Conclusion conclusionDe(ExoProba exo) {
    return exo == ExoProba::Chances ? Conclusion::Chances : Conclusion::Probabilite;
}

/// The share of the outcomes that realise the event, not reduced.
Fraction part(const Evenement& evenement, const Issues& issues);

/// "On a donc 2 chances sur 6 d'obtenir un Roi (ou 1 chance sur 3)", where `but` is "d'obtenir un Roi".
std::string onADonc(Fraction chances, const std::string& but);
/// "2 chances sur 6".
std::string chancesSur(Fraction chances);

/// Writes a bank from devices and events: it derives each phrase, key and explanation.
struct Redaction {
    Objet objet;
    Conclusion conclusion;
    BanqueProba banque;

    void ajoute(int niveau, const Issues& issues, const std::vector<Evenement>& evenements);
    /// Offers a record again at level 3. Positions count from 1.
    void repeteAuNiveau3(std::size_t position);
};

} // namespace pof
