#pragma once

#include "common/Fraction.h"

#include <string>
#include <string_view>
#include <vector>

// The bits of French grammar that generated sentences need.
namespace pof {

/// Fills a blank of a sentence, if it has that blank.
std::string remplace(std::string texte, std::string_view blanc, std::string_view mots);

/// A count and its noun, which takes an "s" from 2 on: "1 chance", "3 chances".
std::string quantite(int nombre, std::string_view nom);

/// "2, 4 et 6", or with another last word "rouge, vert ou bleu".
std::string enumere(const std::vector<std::string>& mots, std::string_view conjonction = "et");

/// The object of a negated verb: "une voyelle" becomes "de voyelle", "la lettre A" stays. Does not elide.
std::string apresNegation(const std::string& groupeNominal);

/// "un demi", "deux tiers", "cinq huitièmes": a fraction below 1, down to ninths.
std::string enLettres(Fraction fraction);

} // namespace pof
