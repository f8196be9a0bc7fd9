/*
 * Runs the exercise in which four events are dragged onto the probability line. `loadExo` builds
 * the scene and reads the questions, and `setQuestionExo` hands the events of one question to
 * `etiquettes`. That object shows or hides the validate button through its callback, and the
 * button leads to `valideRep`. A right answer then waits for the next question, while a wrong one
 * first goes through `afficheSolution`.
 */
#include "exercises/level3/Exercice31.h"

namespace pof {
namespace {

// Expects at least one fault; the last form serves 2 and 3.
std::string messageDeFautes(int fautes) {
    if (fautes == 1)
        return "Presque : Seul un événement n'est pas placé correctement !";
    if (fautes == 4)
        return "Non : aucun des événements n'est bien placé !";
    return "Non : " + std::to_string(fautes) + " événements ne sont pas placés correctement !";
}

} // namespace

Exercice31::Exercice31(const Contexte& contexte, QuestionFiles& fichiers, VueDuJeu& vueDuJeu)
    : Serie(contexte, 31), fichiers(fichiers), vueDuJeu(vueDuJeu),
      etiquettes(contexte.plateau, [this](bool complet) { montreValider(complet); }) {}

void Exercice31::loadExo() {
    exercice = affiche("Exo31").scaleToHeight(0.18 * hauteurScene);
    entreeExercice(hauteurTitre() + 1.8 * topExo->height());
    vueDuJeu.activeBtCartes(exercice["btCartes"]);

    ligne = affiche("Ligne6").scaleToFit(Size{0.95 * largeurScene, 0.53 * hauteurScene} * 0.98);
    entree(ligne, {largeurScene / 2, hauteurScene}, 0.47 * hauteurScene + ligne->height() / 2);
    importExo(fichiers, arrayExo);
}

void Exercice31::setQuestionExo() {
    montreValider(false);
    // Armed again for each question, since `valideRep` disarms it.
    btValider().onPress([this] { valideRep(); });
    // The wording of the situation decides: with "32 cartes" in it, the second frame and the card
    // button are shown.
    const bool avecCartes = question().situation.find("32 cartes") != std::string::npos;
    exercice->setFrame(avecCartes ? 2 : 1)["btCartes"].setVisible(avecCartes);
    tweens.to(exercice->field("val").setText(question().situation).setAlpha(0), 0.4s).alpha(1);
    etiquettes.distribue(ligne, question().evenements);
}

void Exercice31::montreValider(bool visible) {
    // Transparency alone would leave the button open to touch, so both change together.
    btValider().setTouchable(visible).setAlpha(visible ? 1 : 0);
}

void Exercice31::valideRep() {
    prendReponse();
    const int fautes = etiquettes.corrige();
    tweens.to(btValider().disarm(), 0.2s).alpha(0);
    noteReponse(fautes == 0);
    majScore();

    correction = affiche("Correc31").scaleToWidth(ligne->width());
    const double demi = correction->height() / 2;
    // The panel rises from just below the scene to rest on its bottom edge: 100 high in a scene of
    // 600, it goes from 650 to 550.
    Tween& montee = entree(correction, {largeurScene / 2, hauteurScene + demi}, hauteurScene - demi);
    if (fautes == 0) {
        montee.then([this] { attendSuite(); });
        return;
    }
    correction->setFrame(2).field("val").setText(messageDeFautes(fautes));
    // The button is armed once the panel has stopped moving.
    montee.then([this] { correction["btAffiche"].onPress([this] { afficheSolution(); }); });
}

void Exercice31::afficheSolution() {
    etiquettes.afficheSolution31();
    tweens.to(correction["btAffiche"].disarm(), 0.3s, Ease::BackOut).alpha(0).then([this] {
        // The message gives way to `suite` only after the button has faded, and the wait for the
        // next question starts then.
        correction["val"].setVisible(false);
        correction["suite"].setVisible(true);
        attendSuite();
    });
}

Tween& Exercice31::exitCorrection() {
    return tweens.to(correction, 0.3s, Ease::BackIn)
        .alpha(0)
        .y(hauteurScene + correction->height() / 2)
        .remove();
}

} // namespace pof
