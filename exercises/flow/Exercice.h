#pragma once

#include "ui/Cadre.h"
#include "ui/Dialogues.h"
#include "ui/Score.h"

namespace pof {

/// What every exercise is handed.
struct Contexte {
    const Plateau& plateau;
    Cadre& cadre;
    Dialogues& dialogues;
    Score& affichageScore;
};

/// What all fifteen exercises share: the menu, and the ways back to the main menu.
class Exercice : protected Plateau {
public:
    Exercice(const Contexte& contexte, int numExo);
    virtual ~Exercice() = default;

    /// Arms the menu and the quit button that the frame has just brought in.
    virtual void setListenerMenu();

    const int numExo;

protected:
    /// The menu leaves, then `demarre` runs.
    void valideMenu();
    virtual void demarre() { loadExo(); }
    /// Brings in the exercise's own pieces.
    virtual void loadExo() = 0;

    Piece& btQuitte() const { return cadre.clipExit["bt"]; }
    double hauteurTitre() const { return cadre.titre->height(); }

    /// From now on the quit button asks for confirmation, then calls `stopExo`.
    void armeQuitterEnCours();
    /// Everything leaves, then the main menu comes. Leaving pieces run no handler and no completion,
    /// so an override only has to stop what a piece does not own, such as a sound.
    virtual void stopExo();
    /// The title leaves, then the main menu comes.
    void exitTitreEtRetour();

    /// The exercise's pieces that lie on the stage itself; those that are not shown are skipped.
    virtual std::vector<PieceRef> pieces() const { return {exercice}; }
    void exitPiecesBas();

    Cadre& cadre;
    Dialogues& dialogues;
    Score& affichageScore;
    PieceRef exercice;

private:
    void exitMenu();
    void quitterEnCoursExo();
};

} // namespace pof
