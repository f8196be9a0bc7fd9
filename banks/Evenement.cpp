/*
 * Builds the French sentences of an event by joining its stored words to the name of the object
 * drawn. The methods only read the event; constat filters the outcomes through favorables, then
 * chooses its wording from how many remain.
 */
#include "banks/Evenement.h"

#include "banks/Francais.h"

#include <algorithm>
#include <iterator>

namespace pof {
namespace {

/// " (3 et 6)": numbers in ascending order, letters in alphabetical order.
std::string citation(Issues issues) {
    // Outcomes without a number tie on the first key and fall back on their label, while numbers
    // compare as integers, so 9 comes before 10. The list is a copy, so the caller's order is
    // kept.
    std::ranges::sort(issues, {},
                      [](const Issue& issue) { return std::pair(issue.nombre(), issue.etiquette); });
    return " (" + enumere(etiquettesDe(issues)) + ")";
}

} // namespace

std::string Evenement::phrase(Objet objet) const {
    return remplace(groupeNominal, "{}", objet.nom);
}

std::string Evenement::groupe(Objet objet) const {
    // Cutting this prefix leaves the bare noun: "sont des Rois" becomes "Rois".
    constexpr std::string_view classe = "sont des ";
    if (auPluriel.starts_with(classe))
        return auPluriel.substr(classe.size());
    return std::string(objet.nom) + "s qui " + auPluriel;
}

Issues Evenement::favorables(const Issues& issues) const {
    Issues retenues;
    std::ranges::copy_if(issues, std::back_inserter(retenues), realisePar);
    return retenues;
}

std::string Evenement::constat(const Issues& issues, Objet objet) const {
    const Issues retenues = favorables(issues);
    const int compte = static_cast<int>(retenues.size());
    const int total = static_cast<int>(issues.size());
    // Tested before the total, so an empty list also ends here. "est" needs the elided "n'", other
    // verbs take "ne".
    if (compte == 0)
        return (objet.feminin ? "Aucune des " : "Aucun des ") + quantite(total, objet.nom) +
               (auSingulier.starts_with("est ") ? " n'" : " ne ") + auSingulier;
    if (compte == total)
        return "Les " + quantite(total, objet.nom) + " " + auPluriel;
    return quantite(compte, objet.nom) + " sur " + std::to_string(total) + " " +
           (compte == 1 ? auSingulier : auPluriel) + (citeLesIssues ? citation(retenues) : "");
}

} // namespace pof
