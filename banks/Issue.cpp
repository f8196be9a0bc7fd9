/*
 * Builds the outcomes of a device and reads them back, as numbers, letters or the separate lists
 * of labels and colours. The builders make the labels first, then hand the list to coloriees when
 * there are colours to add. Order is kept throughout, so a position means the same outcome in the
 * list and in its labels.
 */
#include "banks/Issue.h"

#include "common/Nombres.h"

namespace pof {
namespace {

Issues coloriees(Issues issues, const std::vector<Color>& couleurs) {
    // Colours go by position. Fewer colours than outcomes leave the last ones without colour; more
    // make at() throw.
    for (std::size_t i = 0; i < couleurs.size(); ++i)
        issues.at(i).couleur = couleurs[i];
    return issues;
}

} // namespace

std::optional<int> Issue::nombre() const {
    if (const auto valeur = lireNombre(etiquette))
        return arrondi(*valeur);
    return std::nullopt;
}

std::optional<char> Issue::lettre() const {
    // The size test keeps a card code such as "CR" from passing for a letter.
    if (etiquette.size() == 1 && etiquette[0] >= 'A' && etiquette[0] <= 'Z')
        return etiquette[0];
    return std::nullopt;
}

Issues nombres(const std::vector<int>& valeurs, const std::vector<Color>& couleurs) {
    Issues issues;
    for (int valeur : valeurs)
        issues.push_back({std::to_string(valeur)});
    return coloriees(issues, couleurs);
}

Issues lettres(std::string_view mot, const std::vector<Color>& couleurs) {
    Issues issues;
    for (char lettre : mot)
        issues.push_back({std::string(1, lettre)});
    return coloriees(issues, couleurs);
}

Issues unies(const std::vector<Color>& couleurs) {
    // The outcomes start with empty labels, one for each colour.
    return coloriees(Issues(couleurs.size()), couleurs);
}

Issues cartes(const std::vector<CodeCarte>& main) {
    Issues issues;
    for (const CodeCarte& carte : main)
        issues.push_back({carte.code()});
    return issues;
}

std::vector<std::string> etiquettesDe(const Issues& issues) {
    std::vector<std::string> etiquettes;
    for (const Issue& issue : issues)
        etiquettes.push_back(issue.etiquette);
    return etiquettes;
}

// Outcomes without colour are skipped, so the result can be shorter than the list and its
// positions then no longer match.
std::vector<Color> couleursDe(const Issues& issues) {
    std::vector<Color> couleurs;
    for (const Issue& issue : issues)
        if (issue.couleur)
            couleurs.push_back(*issue.couleur);
    return couleurs;
}

} // namespace pof
