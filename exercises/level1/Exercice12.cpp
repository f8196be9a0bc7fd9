/*
 * Runs a free choice of categories and examples, with no fixed series of questions. The menu shows
 * the saved score of each category and opens one; on the exercise screen, every change of category
 * or example ends in setExemple, which reloads the statements and the experiment. Sauvegardes is
 * what the menu, the stars and the answered examples are redrawn from, so an answer is stored
 * before anything is refreshed.
 */
#include "exercises/level1/Exercice12.h"

#include "assets/screens/Categories12.h"
#include "ui/CaseCoche.h"

namespace pof {
namespace {

constexpr std::array affirmations{1, 2, 3};

// Stars are filled from the first: for 2, s1 and s2 show and the others are transparent.
void montreEtoiles(Piece& etoiles, int nombre) {
    for (int etoile = 1; etoile <= nbExemples12; ++etoile)
        etoiles[numerote("s", etoile)].setAlpha(etoile <= nombre ? 1 : 0);
}

} // namespace

void Exercice12::setListenerMenu() {
    Exercice::setListenerMenu();
    // Becomes true at the first category with an answer. It chooses between the legend, for a
    // pupil with no score yet, and the panel that can erase the scores.
    bool commence = false;
    for (const Categorie12 categorie : categories12) {
        commence = commence || sauvegardes.bilan(numero(categorie)).repondus() > 0;
        cadre.menu[numerote("cat", numero(categorie))].onClick([this, categorie] {
            typeExo12 = categorie;
            valideMenu();
        });
    }
    afficheScore12();
    cadre.menu["legende"].setVisible(!commence);
    cadre.menu["alerteScore"].setVisible(commence)["btEffacer"].onClick([this] { effaceScore12(); });
}

void Exercice12::afficheScore12() {
    for (int k = 1; k <= nbCategories12; ++k) {
        Piece& bouton = cadre.menu[numerote("cat", k)];
        bouton.field("nbq").setText(std::to_string(sauvegardes.bilan(k).repondus()) + "/4");
        montreEtoiles(bouton["stars"], sauvegardes.bilan(k).justes);
    }
}

// The store is cleared first, as the pupil may leave the menu before the panel has faded.
void Exercice12::effaceScore12() {
    sauvegardes.effaceBilans();
    // Disarmed at once, so that the erase button cannot be clicked again during the fade.
    tweens.to(cadre.menu["alerteScore"].disarmAll(), 0.5s).alpha(0).then([this] { afficheScore12(); });
    tweens.to(cadre.menu["legende"].setVisible(true).setAlpha(0), 0.5s).alpha(1);
}

void Exercice12::loadExo() {
    exercice = affiche("Exo12").scaleToFit({largeurScene, hauteurScene - 1.25 * hauteurTitre()});
    exercice["fond"].setWidth(5000);
    for (const Categorie12 categorie : categories12)
        exercice[numerote("btMenu", numero(categorie))].onClick(
            [this, categorie] { changeCategorieEx12(categorie); });
    for (int k = 1; k <= nbExemples12; ++k)
        exercice[numerote("btExe", k)].onClick([this, k] { setExemple(k); });
    updateStarInMenu();
    setQuestionExo12();
    btQuitte().onClick([this] { quitterEnCoursEx12(); });

    // Puts the lower edge of the box on that of the stage: with a bottom at 300 and a scale of
    // 1.5, a stage of 1000 gives 550. The piece rises to it from 200 lower.
    const double y = hauteurScene - exercice->box().bottom() * exercice->scaleY();
    tweens.to(exercice->setPosition({largeurScene / 2, y + 200}), 0.5s, Ease::BackOut).y(y);
}

void Exercice12::updateStarInMenu() {
    for (int k = 1; k <= nbCategories12; ++k)
        montreEtoiles(exercice[numerote("star", k)], sauvegardes.bilan(k).justes);
}

void Exercice12::changeCategorieEx12(Categorie12 categorie) {
    typeExo12 = categorie;
    setQuestionExo12();
}

// The experiment of the category is opened before its first example is set in it.
void Exercice12::setQuestionExo12() {
    experiences.ouvre(exercice, typeExo12);
    setExemple(1);
}

void Exercice12::setExemple(int numExemple) {
    // Stored first, as exemple() and setQuestions read it.
    numExemple12 = numExemple;
    exercice->field("exemple").setText(numerote(ficheCategorie(typeExo12).prefixe, numExemple));
    for (int k = 1; k <= nbExemples12; ++k)
        exercice[numerote("btExe", k)].setFrame(k == numExemple ? 2 : 1);
    setQuestions();
    experiences.setExemple(exercice, numExemple, exemple().issues);
}

// Rebuilds the three statements from a blank state, then puts back the marks of a saved answer. A
// saved choice of 0 means that the example is still unanswered; otherwise Validate is hidden and
// corrige runs last, since it disarms the boxes armed just above.
void Exercice12::setQuestions() {
    repEleve.reset();
    for (const int k : affirmations) {
        box(k).field("val").setText(exemple().affirmations.at(k - 1).texte);
        initCaseCoche(box(k).setFrame(1).onClick([this, k] { selectRep12(k); }));
    }
    const int dejaChoisie = sauvegardes.bilan(numero(typeExo12)).choix.at(numExemple12 - 1);
    estompeValider(false);
    exercice["btValider"].setVisible(dejaChoisie == 0).onClick([this] { valideRep12(); });
    if (dejaChoisie != 0)
        corrige(dejaChoisie);
}

// At most one box is ticked. With 2 ticked, a click on 3 moves the tick, and a click on 2 again
// removes it and leaves no answer.
void Exercice12::selectRep12(int choix) {
    if (repEleve)
        decoche(box(*repEleve));
    repEleve = repEleve == choix ? std::nullopt : std::optional(choix);
    if (repEleve)
        coche(box(choix), jaune);
}

// Spent, the button pales, but its word still reads.
void Exercice12::estompeValider(bool estompe) {
    // The text fields are left out of the tint, which is why the parts are handled one by one.
    for (const auto& partie : exercice["btValider"].children())
        if (!dynamic_cast<const TextField*>(partie.get()))
            estompe ? partie->setTint(blanc, 0.55) : partie->clearTint();
}

// Does nothing while no box is ticked, and the button stays armed.
void Exercice12::valideRep12() {
    if (!repEleve)
        return;
    const bool juste = *repEleve == exemple().numBonneRep();
    exercice["btValider"].disarm();
    estompeValider(true);
    // Must come before updateStarInMenu, which counts the stars from the store.
    sauvegardes.noteExemple(numero(typeExo12), numExemple12, *repEleve, juste);
    playSound(juste ? Son::Juste : Son::Faux);
    corrige(*repEleve);
    updateStarInMenu();
}

// Serves both a fresh answer and a saved one, so it takes the choice as a parameter: repEleve is
// empty when an example is reopened. The right statement turns green in either case, and a wrong
// choice is added in red.
void Exercice12::corrige(int choix) {
    for (const int k : affirmations)
        box(k).disarm();
    const int numBonneRep = exemple().numBonneRep();
    coche(box(numBonneRep).setFrame(2), vert);
    if (choix != numBonneRep)
        coche(box(choix).setFrame(3), rouge);
}

} // namespace pof
