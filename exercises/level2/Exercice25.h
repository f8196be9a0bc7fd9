#pragma once

#include "devices/LigneBilles.h"
#include "exercises/flow/Serie.h"

namespace pof {

/// Colour the marbles so that event A has the likelihood marked on the line.
class Exercice25 : public Serie {
public:
    Exercice25(const Contexte& contexte, LigneBilles& billes) : Serie(contexte, 25), billes(billes) {}

private:
    std::optional<Bandeau> bandeau() const override { return contreLeTitre(0.13); }
    void loadExo() override;
    void setQuestionExo() override;
    Tween& exitCorrection() override;

    void valide();
    void remplitReponse(const VerdictBilles& verdict);
    void afficheReponse(bool juste);

    Piece& ligne() const { return exercice["ligne"]; }
    Piece& reponse() const { return exercice["reponse"]; }
    Piece& btValider() const { return exercice["btValider"]; }

    LigneBilles& billes;
    QuestionBilles question;
};

} // namespace pof
