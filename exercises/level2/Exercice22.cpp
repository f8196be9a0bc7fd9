/*
 * Runs a fixed quiz whose questions are frames of a single piece, each with a row of choices and a
 * progress marker. Touching a choice stores it in `repQuiz` and brings up Valider; validating
 * disarms the choices, then corrigeQuiz compares the stored choice with the key and shows the
 * correction. After the last question the piece slides out, and the score is saved before the
 * closing summary.
 */
#include "exercises/level2/Exercice22.h"

#include "assets/exercises/Exo22.h"
#include "ui/Effets.h"

namespace pof {
namespace {

/// The right choice of each question.
constexpr std::array<int, nbQuestionsQuiz> cleQuiz{2, 1, 3, 3, 1, 3, 2, 1, 2, 3};

void auRepos(Piece& box) {
    setShadow(box.setFrame(choixAuRepos)["fond"], 0x9E9E9E, 45);
}

void higlightRep(Piece& box, FrameChoix frame, Color halo) {
    box.setFrame(frame)["fond"].setShadow({.color = halo, .blur = 35});
}

} // namespace

void Exercice22::setListenerMenu() {
    Serie::setListenerMenu();
    // Shows the saved quiz score each time the menu is set up.
    cadre.menu->field("val").setText(sauvegardes.scoreQuiz());
}

void Exercice22::loadExo() {
    nbQuestions = nbQuestionsQuiz;
    exercice = affiche("Exo22").scaleToFit({largeurScene, hauteurScene - 1.25 * hauteurTitre()});
    // Rests the bottom of the drawing on the bottom of the stage. With a stage of 800, a lower
    // edge at 300 and a scale of 1.2, y is 440. The piece starts 200 lower and rises to it.
    const double y = hauteurScene - exercice->box().bottom() * exercice->scaleY();
    tweens.to(exercice->setPosition({largeurScene / 2, y + 200}), 0.5s, Ease::BackOut).y(y);
    questionSuivante();
}

void Exercice22::setQuestionExo() {
    teinteMarqueur(violet);
    // Markers and frames are numbered from 1, as numQuestion is, so no shift is needed here,
    // unlike in the key.
    exercice->setFrame(numQuestion);
    initBoxQuiz();
    exercice["btValider"].setAlpha(0).setY(300);
    exercice["correction"].setAlpha(0).setY(350);
}

void Exercice22::teinteMarqueur(Color couleur) {
    tweens.to(exercice[numerote("b", numQuestion)], 0.3s).tint(couleur);
}

void Exercice22::initBoxQuiz() {
    for (int choix = 1; choix <= nbChoixQuiz; ++choix) {
        auRepos(box(choix));
        exercice[numerote("bt", choix)].onClick([this, choix] { selectRepQuiz(choix); });
    }
}

void Exercice22::desactiveBoxQuiz() {
    for (int choix = 1; choix <= nbChoixQuiz; ++choix)
        exercice[numerote("bt", choix)].disarm();
}

// The choice stays open until Valider is pressed, so all boxes go back to rest before the new one
// is lit.
void Exercice22::selectRepQuiz(int choix) {
    repQuiz = choix;
    for (int autre = 1; autre <= nbChoixQuiz; ++autre)
        auRepos(box(autre));
    higlightRep(box(choix), choixTouche, bleu);
    // Valider gets its handler only once it has risen into place.
    tweens.to(exercice["btValider"], 0.3s, Ease::BackOut).y(205).alpha(1).then([this] {
        exercice["btValider"].onClick([this] { valideQuiz(); });
    });
}

void Exercice22::valideQuiz() {
    // The choices are disarmed first, so that `repQuiz` can't change while Valider leaves and
    // before corrigeQuiz reads it.
    desactiveBoxQuiz();
    prendReponse();
    // On the last question the exit clip is dismissed as soon as the answer is given.
    if (numQuestion == nbQuestions)
        exitClip(cadre.clipExit);
    tweens.to(exercice["btValider"].disarm(), 0.3s, Ease::BackIn).y(300).alpha(0).then([this] {
        corrigeQuiz();
    });
}

void Exercice22::corrigeQuiz() {
    // The key is indexed from 0. On question 3 the right choice is 3: if choice 1 was touched, box
    // 3 turns green, box 1 red, and the marker and sign of question 3 show a mistake.
    const int bonChoix = cleQuiz.at(numQuestion - 1);
    const bool juste = repQuiz == bonChoix;
    noteReponse(juste);
    higlightRep(box(bonChoix), choixJuste, vert);
    if (!juste)
        higlightRep(box(repQuiz), choixFaux, rouge);
    teinteMarqueur(juste ? vert : rouge);
    exercice[numerote("signe", numQuestion)].setFrame(juste ? choixJuste : choixFaux);

    Piece& correction = exercice["correction"].setFrame(numQuestion);
    correction["rep"].setFrame(juste ? 1 : 2);
    tweens.to(correction, 0.3s, Ease::BackOut).y(195).alpha(1).then([this] { attendSuite(); });
    // The correction takes the place of the hint, which would show through it.
    tweens.to(exercice["consigne"], 0.2s).alpha(0);
}

// The last question leads to finQuiz instead of the base class's move to the next one.
void Exercice22::suiteExo() {
    if (numQuestion < nbQuestions)
        Serie::suiteExo();
    else
        finQuiz();
}

Tween& Exercice22::exitCorrection() {
    tweens.to(exercice["consigne"], 0.3s).alpha(1);
    return tweens.to(exercice["correction"], 0.3s, Ease::BackIn).y(350).alpha(0);
}

void Exercice22::finQuiz() {
    tweens.to(exercice, 0.5s, Ease::BackIn).y(exercice->y() + exercice->height()).remove().then([this] {
        bilanExo();
    });
}

void Exercice22::bilanExo() {
    // The score is stored before the base class takes over with its summary.
    sauvegardes.noteQuiz(score);
    Serie::bilanExo();
}

} // namespace pof
