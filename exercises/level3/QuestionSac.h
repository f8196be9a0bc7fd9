#pragma once

#include "common/Billes.h"
#include "common/Fraction.h"

#include <vector>

// The rules of exercise 32.
namespace pof {

struct PhraseBille {
    /// What follows "La probabilité": "d'obtenir une bille rouge".
    std::string texte;
    EvenementBille evenement;
};

struct QuestionSac {
    int niveau = 1;
    /// The probability to reach, as the unreduced fraction of the bag that a correction proposes.
    Fraction maProba;
    /// At levels 2 and 3, whether probabilities are written as percentages rather than as decimals.
    bool enPourcentage = false;
    PhraseBille phrase;
    /// The colours that may go into the bag. At levels 1 and 2, the first is the one asked for.
    std::vector<CouleurBille> colorRef;
    /// The same colours, in the order of their steppers.
    std::vector<CouleurBille> steppers;

    std::string enonce() const;
    /// A probability in the notation of the question, to the nearest thousandth: "0,375" or "37,5%".
    std::string ecrit(Fraction proba) const;
    /// The probability of the event in a bag, which must not be empty: favourable marbles over all marbles.
    Fraction trouveProba(const Billes& sac) const { return {phrase.evenement.favorables(sac), sac.total()}; }
    bool estJuste(const Billes& sac) const { return trouveProba(sac).vaut(maProba); }
};

/// All the targets of a level, in order.
std::vector<Fraction> probaBilles(int niveau);

/// `numQuestion` decides the notation and, at level 3, the event. At levels 1 and 2 chance picks the colours.
QuestionSac newQuestionSac(int niveau, int numQuestion, Fraction cible, Hasard& hasard);

/// A right bag, of as many marbles as the target's denominator.
Billes calculeRepartitionBilles(const QuestionSac& question, Hasard& hasard);

} // namespace pof
