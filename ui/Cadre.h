#pragma once

#include "assets/Plateau.h"
#include "ui/Ecrans.h"

namespace pof {

/// The frame of every exercise: its title, the quit button, and its menu with the two choice boxes.
/// The exercise arms the quit button and the menu's validate button itself.
class Cadre : Plateau {
public:
    Cadre(const Plateau& plateau, GoEcran goEcran) : Plateau(plateau), goEcran(std::move(goEcran)) {}

    void setTitreExo(int numExo);
    void setQuitteExo();
    void setMenuExo(int numExo);

    void exitTitreExo();
    void exitQuitteExo();
    /// The menu leaves, then the main menu comes.
    void exitMenuExo();
    void retourAccueil() const { goEcran(ecranAccueil); }

    /// Arms the menu's question-count box, which starts on 5 questions.
    void setBoxQuestions();
    /// Arms the menu's level box, which starts on level 1.
    void setBoxNiveaux(int nbBoutons);

    PieceRef titre, clipExit, menu;
    int nbQuestions = 5;
    int niveau = 1;

private:
    void setBox(const std::string& nom, int nbBoutons, const std::function<void(int)>& choisit);

    GoEcran goEcran;
};

} // namespace pof
