#pragma once

#include "common/Fraction.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers and their texts. Nothing here depends on the system's locale.
namespace pof {

/// The nearest whole number, halves going up: 2.5 gives 3 and -2.5 gives -2.
int arrondi(double valeur);

/// Reads digits with at most one decimal point, which may come last.
std::optional<double> lireNombre(std::string_view texte);

/// "07" for 7, "10" for 10.
std::string deuxChiffres(int nombre);

/// The name of a member of a numbered family: `numerote("bt0", 2)` is "bt02".
std::string numerote(std::string_view racine, int numero);

/// A decimal as an unreduced fraction: over 8 for quarters and odd eighths, otherwise over 10.
Fraction Dec2Frac8ou10(std::string_view decimal);

/// Whether two lists of outcomes match one for one. Outcomes are held as texts, so "03" is not "3".
bool compareArray(const std::vector<std::string>& a, const std::vector<std::string>& b);

} // namespace pof
