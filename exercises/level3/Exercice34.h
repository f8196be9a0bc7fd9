#pragma once

#include "devices/DeuxDes.h"
#include "exercises/flow/ActiviteGuidee.h"

namespace pof {

/// The guided activity on the sum of two dice.
class Exercice34 : public ActiviteGuidee {
public:
    Exercice34(const Contexte& contexte, Clavier& clavier, DeuxDes& deuxDes)
        : ActiviteGuidee(contexte, 34, clavier), deuxDes(deuxDes) {}

private:
    void etape(int numero) override;
    void quittePage() override { deuxDes.desactive(); }

    void pageLancersLibres();
    void pageSommesExtremes();
    void pageLancersComptes();
    void pageSommeFrequente();
    void pageConjecture();
    void pageLireLaTable();

    void poseDes(DeuxDes::Arrivee aLArrivee);
    /// Counts a throw that has just landed.
    void getSomme34Etape2(int valDe1, int valDe2);
    /// `derniere` is the sum whose row stands out, if any.
    void majFrequences(std::optional<int> derniere);
    void clicCaseCoche34(int numero);
    void checkEtape34_4();

    DeuxDes& deuxDes;
    std::array<int, 11> arrayVal2De{}; ///< How often each sum from 2 up has been thrown.
    int nbLancer2De = 0;
    int caseCochee = 0;
};

} // namespace pof
