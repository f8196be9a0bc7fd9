/*
 * Declares a guided exercise whose pages and embedded game share one wheel, held by reference, so
 * the wheel must outlive them both.
 */
#pragma once

#include "exercises/flow/ActiviteGuidee.h"
#include "exercises/level3/JeuRoueJeton.h"

namespace pof {

/// The guided activity on experiments in two stages, and their trees.
class Exercice35 : public ActiviteGuidee {
public:
    Exercice35(const Contexte& contexte, Clavier& clavier, Roue& roue)
        : ActiviteGuidee(contexte, 35, clavier), roue(roue) {}

private:
    void etape(int numero) override;
    void quittePage() override { roue.stopRoue(); }

    void pageNombre(const std::string& asset, int reponse);
    void pageIssuesDeLaRoue();
    void pageEtiquettesDeLaRoue();
    void pageIssuesDuJeton();
    void pageConstruireLArbre();
    void pageEtiquettesDeLArbre();

    void pageEtiquettes(const Rect& limites, const std::function<bool()>& juste, const std::string& bravo,
                        const std::string& erreur);
    void activeStepper35(int rang);
    void changeStepper(int rang, int pas);
    void retraceArbre(int b1, int b2, Size boite);
    void checkEtape35_8();
    // Ranks count from 0 and piece names from 1, so rank 0 is numbered 1.
    Piece& stepper(int rang) const { return exercice[numerote("stepper", rang + 1)]; }

    // Must stay declared before `jeu`, whose initializer reads it: members are initialized in the
    // order of their declarations.
    Roue& roue;
    JeuRoueJeton jeu{*this, roue};
    std::array<int, 2> branches{}; ///< The values of the two steppers.
};

} // namespace pof
