#pragma once

#include "banks/Sauvegardes.h"
#include "exercises/flow/Serie.h"

namespace pof {

/// The quiz: always the same ten questions, three choices each. Its last result is saved.
class Exercice22 : public Serie {
public:
    Exercice22(const Contexte& contexte, Sauvegardes& sauvegardes)
        : Serie(contexte, 22), sauvegardes(sauvegardes) {}

    void setListenerMenu() override;

private:
    std::optional<Bandeau> bandeau() const override { return std::nullopt; }
    void loadExo() override;
    void setQuestionExo() override;
    void suiteExo() override;
    Tween& exitCorrection() override;
    void bilanExo() override;

    void initBoxQuiz();
    void desactiveBoxQuiz();
    void selectRepQuiz(int choix);
    void valideQuiz();
    void corrigeQuiz();
    void finQuiz();

    Piece& box(int choix) const { return exercice[numerote("box", choix)]; }
    void teinteMarqueur(Color couleur);

    Sauvegardes& sauvegardes;
    int repQuiz = 0; ///< The choice last touched, from 1.
};

} // namespace pof
