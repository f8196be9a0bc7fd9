#pragma once

#include "exercises/flow/Serie.h"

namespace pof {

/// What exercises 13 and 14 share: how likely is the event? They differ in how the degree is chosen.
class SerieDegres : public Serie {
public:
    SerieDegres(const Contexte& contexte, int numExo, QuestionFiles& fichiers)
        : Serie(contexte, numExo), fichiers(fichiers) {}

protected:
    static constexpr double yValider = 185;
    static constexpr double yValiderCache = 250;

    /// Resets and arms the controls, which set `repE` and make Valider touchable.
    virtual void initChoix() = 0;
    /// Disarms the controls and marks the chosen degree and the right one.
    virtual void corrigeChoix(ZoneProba attendu) = 0;

    Piece& btValider() const { return exercice["btValider"]; }

    ZoneProba repE = ZoneProba::Impossible;

private:
    void loadExo() override;
    void setQuestionExo() override;
    Tween& exitCorrection() override;
    void valide();

    const QuestionDegre& question() const { return arrayExo.at(numQuestion - 1); }

    QuestionFiles& fichiers;
    std::vector<QuestionDegre> arrayExo;
};

} // namespace pof
