/*
 * Brings in and takes out the title, quit button and menu that frame an exercise, and keeps the
 * pupil's choices in nbQuestions and niveau. The menu must exist before either box is armed, since
 * setBox looks its pieces up inside it.
 */
#include "ui/Cadre.h"

namespace pof {

void Cadre::setTitreExo(int numExo) {
    titre = descendDuHaut(numerote("Titre", numExo), 0);
}

void Cadre::setQuitteExo() {
    clipExit = descendDuHaut("ClipExit", largeurScene);
}

void Cadre::setMenuExo(int numExo) {
    playSound(Son::Sound01);
    menu = affiche(numerote("Menu", numExo)).scaleToHeight(0.7 * hauteurScene);
    entreeEnGrandissant(menu->setPosition({largeurScene / 2, 0.75 * hauteurScene})).y(0.55 * hauteurScene);
}

void Cadre::exitTitreExo() {
    remonte(titre);
}

void Cadre::exitQuitteExo() {
    remonte(clipExit);
}

void Cadre::exitMenuExo() {
    exitEnReduisant(menu).then([this] { retourAccueil(); });
}

void Cadre::setBoxQuestions() {
    // Button 1 gives 5 questions, button 2 gives 10.
    const auto selectNbQuestions = [this](int bouton) { nbQuestions = 5 * bouton; };
    setBox("boxQuestions", 2, selectNbQuestions);
}

void Cadre::setBoxNiveaux(int nbBoutons) {
    const auto selectNiveau = [this](int bouton) { niveau = bouton; };
    setBox("boxNiveaux", nbBoutons, selectNiveau);
}

// Frame and value start on the first choice, then change together on each click. The handlers hold
// copies of `nom` and `choisit`, because they run after this call has returned.
void Cadre::setBox(const std::string& nom, int nbBoutons, const std::function<void(int)>& choisit) {
    menu[nom].setFrame(1);
    choisit(1);
    for (int bouton = 1; bouton <= nbBoutons; ++bouton)
        menu[nom][numerote("bt0", bouton)].onClick([this, nom, bouton, choisit] {
            playSound(Son::Sound02);
            menu[nom].setFrame(bouton);
            choisit(bouton);
        });
}

} // namespace pof
