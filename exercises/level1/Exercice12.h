#pragma once

#include "banks/Exemples12.h"
#include "banks/Sauvegardes.h"
#include "exercises/flow/Exercice.h"
#include "exercises/level1/Experiences12.h"

namespace pof {

/// Free play with seven devices, four examples of each: which of three statements is true?
/// An example is answered once; the answers are saved, and an answered example opens with its marks.
class Exercice12 : public Exercice {
public:
    Exercice12(const Contexte& contexte, Dispositifs& dispositifs, Sauvegardes& sauvegardes)
        : Exercice(contexte, 12), experiences(contexte.plateau, dispositifs), sauvegardes(sauvegardes) {}

    void setListenerMenu() override;

private:
    void afficheScore12();
    void effaceScore12();

    void loadExo() override;
    void updateStarInMenu();
    /// With no confirmation: every answer is already saved.
    void quitterEnCoursEx12() { stopExo(); }
    void changeCategorieEx12(Categorie12 categorie);
    void setQuestionExo12();
    void setExemple(int numExemple);
    void setQuestions();
    void selectRep12(int choix);
    void valideRep12();
    void estompeValider(bool estompe);
    void corrige(int choix);

    const Exemple12& exemple() const { return exemple12(typeExo12, numExemple12); }
    Piece& box(int affirmation) const { return exercice[numerote("c", affirmation)]; }

    Experiences12 experiences;
    Sauvegardes& sauvegardes;
    Categorie12 typeExo12 = Categorie12::De;
    int numExemple12 = 1;
    std::optional<int> repEleve;
};

} // namespace pof
