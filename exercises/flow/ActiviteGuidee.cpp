/*
 * Runs a guided activity as one clip whose frames are its pages. Each tap on the next button
 * leaves the page, advances the frame and lets `etape` set up the new one. A page that asks
 * something hides that button through `poseQuestion`; its check calls `resout` once the answer is
 * accepted, which brings the button back. The clip and the shared keypad are separate pieces, so
 * the keypad has to be removed by hand whenever a page is left.
 */
#include "exercises/flow/ActiviteGuidee.h"

#include "assets/kit/Theme.h"

namespace pof {

void ActiviteGuidee::loadExo() {
    exercice = affiche(numerote("Exo", numExo)).scaleToFit({largeurScene, 0.85 * hauteurScene});
    exercice->setPosition({largeurScene / 2, 1.1 * hauteurScene}).setAlpha(0);
    etape(0);
    // The next and quit buttons are armed only once the page is in place.
    tweens.to(exercice, 0.5s, Ease::BackIn).alpha(1).y(hauteurScene).then([this] {
        armeSuite();
        armeQuitterEnCours();
    });
}

void ActiviteGuidee::armeSuite() {
    exercice["btSuite"].onClick([this] { etapeSuivante(); });
}

void ActiviteGuidee::etapeSuivante() {
    quittePage();
    retireClavier();
    // The frame before the move is also the number of the new step: leaving page 1 shows page 2
    // and sets up step 1.
    const int numero = exercice->frame();
    exercice->setFrame(numero + 1);
    // A page without a next button is the end page, and gets no step.
    if (!exercice->find("btSuite"))
        return pageDeFin();
    // Armed before `etape`, because a question page disarms it again; the other order would let
    // the pupil skip the question.
    armeSuite();
    etape(numero);
}

void ActiviteGuidee::poseQuestion() {
    exercice["btSuite"].setAlpha(0).disarm();
    exercice["valEtape"].setAlpha(0);
}

void ActiviteGuidee::resout(const Reussite& reussite) {
    if (reussite.compte)
        exercice["progression"].setFrame(exercice["progression"].frame() + 1);
    if (reussite.sonore)
        playSound(Son::Juste);
    // Not every page has a help piece or a validate button, so both are looked up first.
    if (Piece* aide = exercice->find("aide"))
        aide->setVisible(false);
    if (Piece* btValider = exercice->find("btValider"))
        tweens.to(btValider->disarm(), reussite.fonduValider).alpha(0);
    // The button takes clicks only when fully shown.
    tweens.to(exercice["btSuite"], reussite.fonduSuite, Ease::BackOut).alpha(1).then([this] { armeSuite(); });
    tweens.to(exercice["valEtape"], reussite.fonduLecon, Ease::BackOut).alpha(1);
}

void ActiviteGuidee::pageAValider(Callback check) {
    poseQuestion();
    exercice["btValider"].onClick(std::move(check));
}

void ActiviteGuidee::poseClavier(const std::string& asset, Callback check) {
    poseQuestion();
    clavier.clavier01 = affiche(asset).scaleToWidth(exercice->width()).setPosition(exercice->position());
    clavier.clavier01["tValide"].onClick(std::move(check));
}

void ActiviteGuidee::retireClavier() {
    if (clavier.clavier01)
        clavier.clavier01->remove();
}

void ActiviteGuidee::pageClavier(const QuestionClavier& question) {
    // The question is captured by copy, since the check runs long after the caller's reference may
    // have ended.
    poseClavier(question.clavier, [this, question] { checkClavier(question); });
    if (clavier.aDeuxChamps())
        clavier.activeClavierSimple();
    else
        clavier.activeClavierUnique();
}

// An entry is either incomplete, refused or right. The first two write a message and leave the
// keypad up for another try, and the judge is not called on an incomplete entry.
void ActiviteGuidee::checkClavier(const QuestionClavier& question) {
    const bool deuxChamps = clavier.aDeuxChamps();
    if (clavier.incomplet()) {
        clavier.setSortie(deuxChamps ? "Complète les deux valeurs demandées avant de valider !"
                                     : "Indique une valeur avant de valider !");
        if (question.videSonore)
            playSound(Son::Faux);
    } else if (const auto refus = question.juge({clavier.saisie(1), deuxChamps ? clavier.saisie(2) : ""})) {
        clavier.setSortie(*refus);
        playSound(Son::Faux);
    } else {
        // Runs before `resout`, so the activity can change the page before the lesson fades in.
        if (question.siJuste)
            question.siJuste();
        clavier.masqueClavier();
        for (int champ = 1; champ <= (deuxChamps ? 2 : 1); ++champ)
            tweens.to(clavier.clavier01[numerote("val", champ)], 0.3s).tint(vert);
        resout(question.reussite);
    }
}

void ActiviteGuidee::pageTableau(const TableDesSommes::Consigne& consigne) {
    poseClavier("Clavier04", [this] { checkTableau(); });
    table.active(exercice, consigne);
}

// A wrong table stays active for another try. A correct one is accepted even if some cells are
// left, with a different message.
void ActiviteGuidee::checkTableau() {
    const TableDesSommes::Resultat resultat = table.corrige();
    if (resultat == TableDesSommes::Resultat::Faux)
        return playSound(Son::Faux);
    retireClavier();
    table.desactive();
    felicite(resultat == TableDesSommes::Resultat::Complet
                 ? "Fantastique, tu as rempli correctement toutes les cases !!"
                 : "Très bien ! Je me charge de remplir les autres cases :-)");
    resout();
}

// The quit button of the frame leaves here, and the page's own `btQuitter` takes over. The score
// shown is a fixed 100.
void ActiviteGuidee::pageDeFin() {
    exitClip(cadre.clipExit);
    playSound(Son::End);
    affichageScore.afficheEtoileEtScore(exercice, 100);
    exercice["btQuitter"].onClick([this] { quitterExo(); });
}

void ActiviteGuidee::quitterExo() {
    exitTitreEtRetour();
    exitPiecesBas();
}

// The keypad is not among the default `pieces()`, so it is taken away here before the base class
// sends out the rest.
void ActiviteGuidee::stopExo() {
    quittePage();
    retireClavier();
    Exercice::stopExo();
}

} // namespace pof
