/*
 * Declares the bag-filling exercise. The current target, the question built from it and the bag
 * being filled are kept here, since the handlers of the buttons read them long after
 * `setQuestionExo` has returned.
 */
#pragma once

#include "exercises/flow/Serie.h"
#include "exercises/level3/QuestionSac.h"
#include "exercises/level3/SacDeBilles.h"

namespace pof {

/// Fill a bag with marbles so that an event has a given probability.
class Exercice32 : public Serie {
public:
    explicit Exercice32(const Contexte& contexte) : Serie(contexte, 32, 3), sac(contexte.plateau) {}

private:
    std::optional<Bandeau> bandeau() const override { return Bandeau{0.12, 0.18}; }
    void loadExo() override;
    void setQuestionExo() override;
    Tween& exitCorrection() override;

    void afficheCible();
    void setSteppers();
    void valide();
    void afficheCorrection(const Billes& billes, bool juste);

    Piece& commandes() const { return exercice["commandes"]; }
    // The part of the bag that glows red after a wrong answer.
    Piece& dos() const { return exercice["sac"]["dos"]; }

    std::vector<Fraction> arrayProbaBilles;
    QuestionSac question;
    SacDeBilles sac;
    PieceRef correction;
};

} // namespace pof
