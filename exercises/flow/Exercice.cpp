/*
 * Carries an exercise from its menu to its start, and back to the main menu. One quit button
 * serves both phases: at first it leaves the menu, and after `armeQuitterEnCours` it asks for
 * confirmation before `stopExo`. The return home is chained to the title's exit, so that exit has
 * to be started on each way out.
 */
#include "exercises/flow/Exercice.h"

namespace pof {

Exercice::Exercice(const Contexte& contexte, int numExo)
    : Plateau(contexte.plateau), numExo(numExo), cadre(contexte.cadre), dialogues(contexte.dialogues),
      affichageScore(contexte.affichageScore) {}

void Exercice::setListenerMenu() {
    btQuitte().onClick([this] { exitMenu(); });
    if (Piece* btValider = cadre.menu->find("btValider"))
        btValider->onClick([this] { valideMenu(); });
}

void Exercice::exitMenu() {
    playSound(Son::Sound02);
    cadre.exitTitreExo();
    cadre.exitQuitteExo();
    cadre.exitMenuExo();
}

void Exercice::valideMenu() {
    playSound(Son::Bip);
    // Quitting is off while the menu leaves, and stays so until `armeQuitterEnCours`.
    btQuitte().disarm();
    exitEnReduisant(cadre.menu).then([this] { demarre(); });
}

void Exercice::armeQuitterEnCours() {
    btQuitte().onClick([this] { quitterEnCoursExo(); });
}

void Exercice::quitterEnCoursExo() {
    dialogues.openConfirmQuit([this] { stopExo(); });
}

void Exercice::stopExo() {
    exitClip(cadre.clipExit);
    exitPiecesBas();
    exitTitreEtRetour();
}

void Exercice::exitTitreEtRetour() {
    exitClip(cadre.titre).then([this] { cadre.retourAccueil(); });
}

void Exercice::exitPiecesBas() {
    for (const PieceRef& piece : pieces())
        if (piece.shown())
            exitClipBas(piece);
}

} // namespace pof
