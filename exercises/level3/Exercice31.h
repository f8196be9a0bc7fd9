/*
 * Declares the exercise that joins the questions, the draggable labels and the correction panel.
 * The line is a piece of its own beside `exercice`, so `pieces` has to list both.
 */
#pragma once

#include "devices/VueDuJeu.h"
#include "exercises/flow/Serie.h"
#include "exercises/level3/Etiquettes.h"

namespace pof {

/// Drag the four events of a situation to their places on the probability line.
class Exercice31 : public Serie {
public:
    Exercice31(const Contexte& contexte, QuestionFiles& fichiers, VueDuJeu& vueDuJeu);

private:
    std::optional<Bandeau> bandeau() const override { return contreLeTitre(0.12); }
    void loadExo() override;
    void setQuestionExo() override;
    Tween& exitCorrection() override;
    std::vector<PieceRef> pieces() const override { return {exercice, ligne}; }

    void montreValider(bool visible);
    void valideRep();
    void afficheSolution();

    // `numQuestion` counts from 1, the vector from 0; `at` throws if the questions have not been
    // loaded.
    const QuestionEvenements& question() const { return arrayExo.at(numQuestion - 1); }
    Piece& btValider() const { return ligne["btValider"]; }

    QuestionFiles& fichiers;
    VueDuJeu& vueDuJeu;
    std::vector<QuestionEvenements> arrayExo;
    Etiquettes etiquettes;
    PieceRef ligne, correction;
};

} // namespace pof
