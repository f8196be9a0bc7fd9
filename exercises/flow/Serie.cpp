/*
 * Drives a series of questions from the menu to the end screen. `demarre` resets the counters, and
 * the exercise's own loading leads to the first `questionSuivante`. After each correction a tap
 * calls `suiteExo`, which goes on to the next question or to the end. `numQuestion` and `score`
 * are shared with the exercise, and the end screen either reopens the menu or goes home.
 */
#include "exercises/flow/Serie.h"

namespace pof {

void Serie::setListenerMenu() {
    Exercice::setListenerMenu();
    if (cadre.menu->find("boxQuestions"))
        cadre.setBoxQuestions();
    if (nbNiveaux > 0)
        cadre.setBoxNiveaux(nbNiveaux);
}

void Serie::demarre() {
    numQuestion = 0;
    score = 0;
    // Without a bar `topExo` is not filled here, which is why `questionSuivante` and `stopExo`
    // test it.
    if (const auto place = bandeau())
        setTopExo(*place);
    loadExo();
}

void Serie::setTopExo(const Bandeau& place) {
    topExo = affiche(nbNiveaux > 0 ? "Infos33" : "Infos11").scaleToHeight(place.hauteur * hauteurScene);
    if (nbNiveaux > 0)
        topExo["clipNiveau"].setFrame(niveau);
    Score::majNumQuestion(topExo, numQuestion, nbQuestions);
    Score::videScore(topExo);
    entree(topExo, {largeurScene / 2, cadre.titre->y()}, place.y * hauteurScene);
}

void Serie::questionSuivante() {
    // Armed again for each question, since `prendReponse` disarms it when an answer is given.
    armeQuitterEnCours();
    ++numQuestion;
    if (topExo)
        Score::majNumQuestion(topExo, numQuestion, nbQuestions);
    setQuestionExo();
}

void Serie::noteReponse(bool juste) {
    score += juste ? 1 : 0;
    playSound(juste ? Son::Juste : Son::Faux);
}

void Serie::majScore() {
    // Measured against the questions asked so far: 3 right answers at question 4 of 10 count as 3
    // out of 4. The end screen uses the full length.
    affichageScore.majScore(topExo, pourcentage(score, numQuestion));
}

void Serie::attendSuite() {
    stage.pointer.onTapAnywhere([this] { suiteExo(); });
}

void Serie::suiteExo() {
    // The test runs when the correction is gone. In a series of 10, question 9 leads to question
    // 10, and question 10 to the end.
    exitCorrection().then([this] { numQuestion < nbQuestions ? questionSuivante() : finSerie(); });
}

void Serie::finSerie() {
    exitPiecesBas();
    exitClipBas(topExo);
    // The end screen waits until the frame's quit button is out.
    exitClip(cadre.clipExit).then([this] { bilanExo(); });
}

void Serie::bilanExo() {
    const double place = hauteurScene - cadre.titre->y() - hauteurTitre() / 4;
    finExo = affiche("FinExo").scaleToHeight((ecranLarge ? 0.5 : 0.45) * place);
    entree(finExo, {largeurScene / 2, (hauteurScene + finExo->height()) / 2}, hauteurScene / 2, 0.3s);
    playSound(Son::End);
    affichageScore.afficheEtoileEtScore(finExo, pourcentage(score, nbQuestions));
    finExo["btRefaire"].onClick([this] { refaireExo(); });
    finExo["btQuitter"].onClick([this] { quitterExo(); });
}

Tween& Serie::exitFinExo(Seconds duree) {
    return tweens.to(finExo, duree).alpha(0).y(finExo->y() + finExo->height() / 2).remove();
}

// The title has stayed, so only the quit button and the menu are set again, then armed. Validating
// that menu runs `demarre`, which clears the score.
void Serie::refaireExo() {
    exitFinExo(0.3s).then([this] {
        cadre.setQuitteExo();
        cadre.setMenuExo(numExo);
        setListenerMenu();
    });
}

void Serie::quitterExo() {
    exitFinExo(0.5s);
    exitTitreEtRetour();
}

void Serie::stopExo() {
    // The bar is not among the default `pieces()`, so it is sent out separately.
    if (topExo)
        exitClipBas(topExo);
    Exercice::stopExo();
}

void Serie::afficheErreur(ErreurFichier erreur) {
    dialogues.afficheErreur(erreur, [this] { exitError(); });
}

void Serie::exitError() {
    cadre.exitTitreExo();
    cadre.exitQuitteExo();
    exitClip(topExo);
    for (const PieceRef& piece : pieces())
        if (piece.shown())
            exitClip(piece);
    // The return is timed by the clock here, not chained to the end of an exit.
    stage.clock.after(0.55s, [this] { cadre.retourAccueil(); });
}

} // namespace pof
