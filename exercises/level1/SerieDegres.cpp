/*
 * Carries the flow shared by the exercises that ask for a degree of likelihood. Each question
 * fades in its texts, hides Valider and lets the subclass arm its controls through initChoix.
 * Those controls set `repE` and make Valider touchable; valide then scores the answer, has the
 * subclass mark it and brings in the reply.
 */
#include "exercises/level1/SerieDegres.h"

namespace pof {
namespace {

const char* phraseDuDegre(ZoneProba degre) {
    constexpr std::array phrases{
        "Cet événement est un événement impossible : il ne peut pas se réaliser !",
        "Cet événement est un événement peu probable : il a moins d'une chance sur deux de se réaliser.",
        "Cet événement a exactement une chance sur deux de se réaliser.",
        "Cet événement est un événement probable : il a plus d'une chance sur deux de se réaliser.",
        "Cet événement est un événement certain : il se réalise à coup sûr !",
    };
    // Degrees are numbered from 1 in the order of the phrases, hence the - 1; a number outside 1
    // to 5 makes `at` throw.
    return phrases.at(numero(degre) - 1);
}

} // namespace

void SerieDegres::loadExo() {
    const double place = 0.87 * hauteurScene - hauteurTitre();
    exercice = affiche(numerote("Exo", numExo)).scaleToFit({0.9 * largeurScene, 0.9 * place});
    // The exercise is centred in a band that rests on the bottom of the stage. With a stage 800
    // high and a title of 60, `place` is 636 and the centre is at 482.
    entreeExercice(hauteurScene - place / 2);
    importExo(fichiers, arrayExo);
}

void SerieDegres::setQuestionExo() {
    exercice["reponse"].setAlpha(0).setFrame(1);
    tweens.to(exercice->field("val").setText(question().situation).setAlpha(0), 0.3s).alpha(1);
    tweens.to(exercice->field("val2").setText(question().evenement).setAlpha(0), 0.3s).alpha(1);
    // The handler is set at once, but the button stays untouchable until the subclass has a choice
    // to validate.
    btValider().setAlpha(0).setTouchable(false).onClick([this] { valide(); });
    initChoix();
}

void SerieDegres::valide() {
    prendReponse();
    const ZoneProba attendu = question().reponse;
    noteReponse(repE == attendu);
    corrigeChoix(attendu);
    // Frame 2 and its sentence are for a wrong answer only; a right one keeps frame 1 from
    // setQuestionExo.
    if (repE != attendu)
        exercice["reponse"].setFrame(2).field("val").setText(phraseDuDegre(attendu));
    majScore();
    // The reply enters once Valider has gone, and the wait for the next question starts once the
    // reply is in place.
    tweens.to(btValider().disarm(), 0.3s, Ease::BackIn).alpha(0).y(yValiderCache).then([this] {
        entree(exercice["reponse"], {0, 300}, 170, 0.3s).then([this] { attendSuite(); });
    });
}

Tween& SerieDegres::exitCorrection() {
    return tweens.to(exercice["reponse"], 0.3s).alpha(0);
}

} // namespace pof
