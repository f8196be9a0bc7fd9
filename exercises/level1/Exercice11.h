/*
 * Declares a yes or no series whose state is the list of questions, the last answer and the pieces
 * of the current question.
 */
#pragma once

#include "exercises/flow/Serie.h"

namespace pof {

/// Is this situation a random experiment? Yes or no.
class Exercice11 : public Serie {
public:
    Exercice11(const Contexte& contexte, QuestionFiles& fichiers) : Serie(contexte, 11), fichiers(fichiers) {}

private:
    void loadExo() override;
    void setQuestionExo() override;
    Tween& exitCorrection() override;
    std::vector<PieceRef> pieces() const override { return {exercice, btTrue, btFalse}; }

    Tween& monteDuBas(Piece& piece, double x);
    void select(bool reponse);
    void prepareValideRep11();
    void valideRep();

    // Questions are numbered from 1, and at() throws if the list is shorter than the series.
    const QuestionHasard& question() const { return arrayExo.at(numQuestion - 1); }
    Piece& bouton(bool reponse) const { return reponse ? btTrue : btFalse; }
    double hauteurBouton() const { return 1.25 * hauteurTitre(); }

    QuestionFiles& fichiers;
    std::vector<QuestionHasard> arrayExo;
    // Meaningful once select has run for the current question.
    bool repEleve = false;
    PieceRef btTrue, btFalse, correction;
};

} // namespace pof
