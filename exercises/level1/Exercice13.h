#pragma once

#include "exercises/level1/SerieDegres.h"

namespace pof {

/// How likely is the event? Five buttons, from "Impossible" to "Certain".
class Exercice13 : public SerieDegres {
public:
    Exercice13(const Contexte& contexte, QuestionFiles& fichiers) : SerieDegres(contexte, 13, fichiers) {}

private:
    /// The frames of a button.
    enum Aspect { Repos = 1, Choisi, Juste, Faux };

    void initChoix() override;
    void corrigeChoix(ZoneProba attendu) override;
    void select(ZoneProba degre);

    Piece& bouton(ZoneProba degre) const { return exercice[numerote("bt", numero(degre) - 1)]; }
    void montre(ZoneProba degre, Aspect aspect);
};

} // namespace pof
