#pragma once

#include "banks/Issue.h"

#include <functional>

namespace pof {

/// An event stated once: its condition and the words for it. The phrase of a question, its key and its
/// explanation all come from here, so they cannot disagree. `Evenements.h` holds the ready-made ones.
struct Evenement {
    std::function<bool(const Issue&)> realisePar;
    /// Completes "Obtenir ": "un multiple de 3", "un {} rouge", where {} is the name of an outcome.
    std::string groupeNominal;
    /// Said of one favourable outcome, then of several: "porte un multiple de 3", "sont rouges".
    std::string auSingulier;
    std::string auPluriel;
    /// Whether an explanation gains by listing the labels of the favourable outcomes.
    bool citeLesIssues = true;

    /// "un multiple de 3", "un jeton rouge".
    std::string phrase(Objet objet) const;
    /// The favourable outcomes as a group, with no article: "voyelles", "jetons qui portent un nombre pair".
    std::string groupe(Objet objet) const;
    /// The outcomes that realise the event, in their order.
    Issues favorables(const Issues& issues) const;
    /// The count in a sentence with no full stop: "2 faces sur 6 portent un multiple de 3 (3 et 6)",
    /// "Aucun des 5 jetons n'est rouge", "Les 6 lettres sont des voyelles".
    std::string constat(const Issues& issues, Objet objet) const;
};

} // namespace pof
