#pragma once

#include "common/Color.h"
#include "common/Fraction.h"
#include "common/Hasard.h"

#include <array>
#include <vector>

namespace pof {

struct EvenementProba {
    /// Completes "Obtenir ", except for a table, where it is a whole sentence.
    std::string evt;
    /// The probability: in lowest terms, except for a table, where it is over the size of the class.
    Fraction rep;
    /// Shown after a wrong answer.
    std::string exp;
};

/// One set-up of a device and the events asked about it, in exercises 23 and 33.
struct QuestionProba {
    int niveau = 1;
    /// The labels of the sectors, faces, tiles or tokens, or the four counts of a table; none for the deck.
    std::vector<std::string> values;
    /// Of the sectors or tokens.
    std::vector<Color> colors;
    /// The two categories of a table.
    std::array<std::string, 2> colonnes;
    std::vector<EvenementProba> evenements;

    /// `values` as numbers, for a die or a table.
    std::vector<int> nombres() const;
};

using BanqueProba = std::vector<QuestionProba>;

/// A position in a bank, and a position among the events of that record.
struct QuestionChoisie {
    std::size_t question = 0;
    std::size_t evenement = 0;
};

/// Draws a record of that level and one of its events. As always with `zelbo`, the first and the last come
/// half as often. A bank without the level is a programming error and throws.
QuestionChoisie choisirQuestion(const BanqueProba& banque, int niveau, Hasard& hasard);

} // namespace pof
