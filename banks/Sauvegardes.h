#pragma once

#include "common/Categorie12.h"
#include "common/Ports.h"

#include <array>

namespace pof {

inline constexpr int nbCategories12 = categories12.size();

/// The progress of one device category of exercise 12.
struct BilanCategorie {
    /// For each example, the number (1 to 3) of the statement that was validated, or 0.
    std::array<int, nbExemples12> choix{};
    int justes = 0;

    int repondus() const;
    bool operator==(const BilanCategorie&) const = default;
};

/// All that outlasts the app: the stores "zelboSO" and "zelboQuizSO".
/// What is unsound in a store takes its default; what cannot be written stays in force in memory. Members
/// that the app does not use are written back as they were read, at every write.
class Sauvegardes {
public:
    /// Opens both stores, and creates them when they are missing.
    explicit Sauvegardes(Stores& stores);

    /// Categories are numbered from 1: die, coins, wheel, target, urn, tiles, cards.
    const BilanCategorie& bilan(int categorie) const { return arrayBilanQuestions12.at(categorie - 1); }
    /// Examples and statements are numbered from 1.
    void noteExemple(int categorie, int exemple, int choix, bool juste);
    /// Brings the seven categories back to their defaults.
    void effaceBilans();

    /// "-" until a quiz has been taken to its end, then its result, such as "70%".
    const std::string& scoreQuiz() const { return dernierQuiz; }
    void noteQuiz(int bonnesReponses);

private:
    void ecritBilans();
    void ecritQuiz();

    Stores& stores;
    Stores::Content localSO;
    Stores::Content localSO2;
    std::array<BilanCategorie, nbCategories12> arrayBilanQuestions12;
    std::string dernierQuiz = "-";
};

} // namespace pof
