/*
 * Has the pupil fill a bag so that an event gets a target probability. `loadExo` draws the targets
 * for the level, `setQuestionExo` builds a question from one of them, and the steppers change the
 * bag until `valide` counts it. The bag itself is the answer: its marbles are judged by `question`
 * and, if wrong, passed on to the correction.
 */
#include "exercises/level3/Exercice32.h"

#include "exercises/level3/CorrectionSac.h"

namespace pof {

void Exercice32::loadExo() {
    arrayProbaBilles = probaBilles(niveau);
    // Question n takes entry n - 1 of the shuffled list, which needs at least as many entries as
    // there are questions.
    hasard.melange(arrayProbaBilles);
    exercice = affiche("Exo32").setFrame(niveau).scaleToHeight(0.7 * hauteurScene);
    exercice->setPosition({largeurScene / 2, 0.62 * hauteurScene}).setAlpha(0);
    questionSuivante();
}

void Exercice32::setQuestionExo() {
    question = newQuestionSac(niveau, numQuestion, arrayProbaBilles.at(numQuestion - 1), hasard);
    afficheCible();
    sac.vide(exercice["sac"], maxBilles(niveau));
    setSteppers();
    // `valide` leaves the controls faded and disarmed, so they are shown and armed anew.
    commandes().setAlpha(1)["btValider"].onPress([this] { valide(); });
    tweens.to(exercice, 0.3s).alpha(1);
}

void Exercice32::afficheCible() {
    const auto [num, deno] = question.maProba;
    exercice->field("val").setText(question.enonce());
    // Level 1 splits the fraction over two fields; the others write the target as one text in
    // `num`.
    exercice->field("num").setText(niveau == 1 ? std::to_string(num) : question.ecrit(question.maProba));
    if (niveau == 1)
        exercice->field("deno").setText(std::to_string(deno));
}

void Exercice32::setSteppers() {
    int rang = 0;
    for (const CouleurBille couleur : question.steppers) {
        Piece& stepper = commandes()[numerote("stepper", ++rang)].setFrame(imageDe(couleur));
        stepper["btMoins"].onPress([this, couleur] { sac.removeBille32(couleur); });
        // Adding a marble ends the empty bag, so the alert gives way to the instruction again.
        stepper["btPlus"].onPress([this, couleur] {
            tweens.set(commandes()["alerte"]).alpha(0);
            tweens.set(commandes()["consigne"]).alpha(1);
            sac.addBille32(couleur);
        });
    }
}

void Exercice32::valide() {
    const Billes billes = sac.compteCouleurs32();
    // An empty bag has no probability. Leaving before `prendReponse` means that nothing is marked
    // and the controls stay armed.
    if (billes.total() == 0) {
        tweens.to(commandes()["alerte"], 0.3s).alpha(1);
        tweens.to(commandes()["consigne"], 0.3s).alpha(0);
        return;
    }
    prendReponse();
    tweens.to(commandes().disarmAll(), 0.3s).alpha(0);
    const bool juste = question.estJuste(billes);
    noteReponse(juste);
    majScore();
    afficheCorrection(billes, juste);
}

void Exercice32::afficheCorrection(const Billes& billes, bool juste) {
    correction = affiche("Correc32").scaleToHeight(0.673 * exercice->height()).setAlpha(0);
    correction->setPosition(exercice->position() + Point{exercice->width() / 2, 0.16 * exercice->height()});
    // A right answer keeps the panel as it was loaded; a wrong one gets a red glow round the bag
    // and a worked solution.
    if (!juste) {
        tweens.to(dos(), 1s).shadow({.color = rouge, .blur = 30, .distance = 1});
        remplitCorrectionSac(correction, question, billes, calculeRepartitionBilles(question, hasard));
    }
    tweens.to(correction, 0.3s).alpha(1).then([this] { attendSuite(); });
}

Tween& Exercice32::exitCorrection() {
    // Only a wrong answer has lit the glow, so there is nothing to fade after a right one.
    if (dos().shadow().color.alpha > 0)
        tweens.to(dos(), 1s).shadow({.color = rouge.withAlpha(0)});
    tweens.to(exercice, 0.3s).alpha(0);
    return tweens.to(correction, 0.3s).alpha(0).remove();
}

} // namespace pof
