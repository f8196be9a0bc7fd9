/*
 * Reads a record's labels as integers and draws a question by redrawing positions until the level
 * matches. The check for the level comes first because that loop would not end without it.
 */
#include "banks/proba/QuestionProba.h"

#include <stdexcept>

namespace pof {
namespace {

std::size_t position(std::size_t taille, Hasard& hasard) {
    // Lies below the range drawn from, so no position is excluded.
    constexpr double aucune = -1;
    return taille > 1 ? static_cast<std::size_t>(hasard.zelbo(0, static_cast<double>(taille - 1), 1, aucune))
                      : 0;
}

} // namespace

std::vector<int> QuestionProba::nombres() const {
    std::vector<int> resultat;
    resultat.reserve(values.size());
    for (const std::string& valeur : values)
        resultat.push_back(std::stoi(valeur));
    return resultat;
}

QuestionChoisie choisirQuestion(const BanqueProba& banque, int niveau, Hasard& hasard) {
    if (std::ranges::count(banque, niveau, &QuestionProba::niveau) == 0)
        throw std::logic_error("the bank has no question of level " + std::to_string(niveau));
    std::size_t question = 0;
    do
        question = position(banque.size(), hasard);
    while (banque[question].niveau != niveau);
    return {question, position(banque[question].evenements.size(), hasard)};
}

} // namespace pof
