#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The rules by which the keypad pages of the guided activities are judged.
namespace pof {

/// The digits typed into the fields, none of which is empty. One-field pages have no `val2`.
struct Saisie {
    std::string val1;
    std::string val2 = {};
};

/// Gives the message that refuses an answer, or nothing if it is right.
using Juge = std::function<std::optional<std::string>(const Saisie&)>;

/// How many cells a table has. Compares as text, so "09" is not "9".
Juge nombreDeCases(int attendu);
/// Reads the field as a number, which must be one of these.
Juge nombreParmi(std::vector<int> attendus, std::string refus);
/// Accepts every fraction equal to 1 / `k`.
Juge fractionUnitaire(int k);

struct DeuxTextes {
    std::vector<std::string> premiers; ///< Any of them is right.
    std::string second;
    std::string seulLePremier = "La première réponse est correcte, mais pas la deuxième.";
    std::string seulLeSecond = "La deuxième réponse est correcte, mais pas la première.";
    std::string aucun;
};
/// Compares both fields as text, and tells which one is right.
Juge deuxTextes(DeuxTextes attendu);

} // namespace pof
