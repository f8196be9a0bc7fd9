#pragma once

#include "exercises/level1/SerieDegres.h"

namespace pof {

/// How likely is the event? A marker to place on the probability line.
class Exercice14 : public SerieDegres {
public:
    Exercice14(const Contexte& contexte, QuestionFiles& fichiers) : SerieDegres(contexte, 14, fichiers) {}

private:
    void initChoix() override;
    void corrigeChoix(ZoneProba attendu) override;
    void toucheZone(ZoneProba degre);
    void placeRepere(const char* repere, ZoneProba degre);

    Piece& ligne() const { return exercice["ligne"]; }
    Piece& zone(ZoneProba degre) const { return ligne()[numerote("z", numero(degre))]; }
    Piece& btZone(ZoneProba degre) const { return ligne()[numerote("bt", numero(degre))]; }
};

} // namespace pof
