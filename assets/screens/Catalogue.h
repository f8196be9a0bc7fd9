#pragma once

#include <string>

// What the menus say of the levels and of their exercises.
namespace pof {

inline constexpr int nbNiveaux = 3;
inline constexpr int exercicesParNiveau = 5;

struct FicheExercice {
    int numExo;
    std::string titre;
    std::string presentation;
    std::string consigne;
};

const FicheExercice& ficheExercice(int numExo);
std::string deviseDuNiveau(int niveau);

} // namespace pof
