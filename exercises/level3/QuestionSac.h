#pragma once

#include "common/Billes.h"

#include <vector>

// The rules of exercise 32.
namespace pof {

/// The probability to reach, as the unreduced fraction of the bag that a correction proposes.
struct ProbaCible {
    int num = 0;
    int deno = 1;
};

struct PhraseBille {
    /// What follows "La probabilité": "d'obtenir une bille rouge".
    std::string texte;
    EvenementBille evenement;
};

struct QuestionSac {
    int niveau = 1;
    ProbaCible maProba;
    /// At levels 2 and 3, whether probabilities are written as percentages rather than as decimals.
    bool enPourcentage = false;
    PhraseBille phrase;
    /// The colours that may go into the bag. At levels 1 and 2, the first is the one asked for.
    std::vector<CouleurBille> colorRef;

    std::string enonce() const;
    /// A probability in the notation of the question, to the nearest thousandth: "0,375" or "37,5%".
    std::string ecrit(int favorables, int total) const;
    /// Whether a bag, which must not be empty, gives the event exactly the probability asked for.
    bool estJuste(const Billes& sac) const;
};

constexpr int maxBilles(int niveau) {
    return 6 + 2 * niveau;
}

/// All the targets of a level, in order.
std::vector<ProbaCible> probaBilles(int niveau);

/// `numQuestion` decides the notation and, at level 3, the event. At levels 1 and 2 chance picks the colours.
QuestionSac newQuestionSac(int niveau, int numQuestion, ProbaCible cible, Hasard& hasard);

/// A right bag, of as many marbles as the target's denominator.
Billes calculeRepartitionBilles(const QuestionSac& question, Hasard& hasard);

} // namespace pof
