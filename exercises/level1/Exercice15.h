#pragma once

#include "banks/Pioche.h"
#include "banks/issues/QuestionDenombrement.h"
#include "devices/Roue.h"
#include "devices/VueDuJeu.h"
#include "exercises/flow/SerieIssues.h"

#include <map>

namespace pof {

/// How many outcomes does this experiment have?
class Exercice15 : public SerieIssues {
public:
    Exercice15(const Contexte& contexte, Roue& roue, VueDuJeu& vueDuJeu);

private:
    /// The kind of a question, which is also the frame of the exercise piece that shows it.
    enum class Genre { Roue = 3, Lettres, Jetons, Cartes, Jeu };

    void loadExo() override;
    void setQuestionExo() override;
    Tween& exitCorrection() override;
    void stopExo() override;

    void setDispositif();
    void stopDispositif();
    void poseLettresOuJetons();
    void poseCartes();
    void setChoix();
    void selectRep(int position);
    void colore(int position, Color fond, Color chiffres);
    void valide();

    /// The kind of the current question.
    Genre choix12() const { return arrayQuestions.at(numQuestion - 1); }
    int nbChoix() const { return static_cast<int>(question.val.size()); }
    Piece& bouton(int position) const { return exercice[numerote("nb", position)]; }

    Roue& roue;
    VueDuJeu& vueDuJeu;
    std::map<Genre, Pioche<QuestionDenombrement>> banques;
    std::vector<Genre> arrayQuestions;
    QuestionDenombrement question;
    int repEleve = 0; ///< The position of the chosen number.
};

} // namespace pof
