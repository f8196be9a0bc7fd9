/*
 * Asks yes or no questions with two buttons that rise from the foot of the screen. A click in
 * select stores the answer and disarms both buttons; the chosen one then glides to the exercise
 * piece, and its arrival triggers valideRep, which scores and brings up the panel. exitCorrection
 * clears the pieces that the next question creates again.
 */
#include "exercises/level1/Exercice11.h"

#include "ui/Effets.h"

namespace pof {

void Exercice11::loadExo() {
    exercice = affiche("Exo11").scaleToHeight(hauteurScene - 4.5 * hauteurTitre());
    entreeExercice(hauteurScene / 2);
    importExo(fichiers, arrayExo);
}

void Exercice11::setQuestionExo() {
    TextField& val = exercice->field("val").setText(question().question);
    // Measured once the text is set: a question wider than 715 is placed 18 units higher.
    val.setY(val.textWidth() > 715 ? -35 : -17);

    btTrue = affiche("Bt11Oui").scaleToHeight(hauteurBouton());
    btFalse = affiche("Bt11Non").scaleToHeight(hauteurBouton());
    const double ecart = 0.6 * btTrue->width();
    monteDuBas(btTrue, largeurScene / 2 + ecart);
    monteDuBas(btFalse, largeurScene / 2 - ecart).then([this] {
        for (const bool reponse : {true, false})
            armeGrowBt(bouton(reponse).onClick([this, reponse] { select(reponse); }));
    });
}

// Starts at the lower edge of the stage and stops 0.85 of its height above it: a piece 100 high on
// a stage of 1000 ends at 915.
Tween& Exercice11::monteDuBas(Piece& piece, double x) {
    return entree(piece, {x, hauteurScene}, hauteurScene - 0.85 * piece.height());
}

void Exercice11::select(bool reponse) {
    playSound(Son::Sound02);
    prendReponse();
    repEleve = reponse;
    prepareValideRep11();
}

void Exercice11::prepareValideRep11() {
    Piece& choisi = bouton(repEleve).disarm();
    tweens.to(bouton(!repEleve).disarm(), 0.5s).delay(0.25s).alpha(0);
    // The target is the lower edge of the exercise piece, which is centred on the stage: 850 for a
    // height of 700 on a stage of 1000.
    tweens.to(choisi, 0.5s, Ease::BackOut)
        .delay(0.25s)
        .position({largeurScene / 2, (hauteurScene + exercice->height()) / 2})
        .scale(hauteurBouton() / choisi.box().h)
        .then([this] { valideRep(); });
}

void Exercice11::valideRep() {
    const bool juste = repEleve == question().reponse;
    noteReponse(juste);
    bouton(repEleve).setFrame(juste ? 2 : 3);
    correction = affiche("Correc11").scaleToHeight(hauteurBouton());
    if (!juste)
        correction->setFrame(2).field("val").setText(question().explication);
    majScore();
    monteDuBas(correction, largeurScene / 2).then([this] { attendSuite(); });
}

Tween& Exercice11::exitCorrection() {
    // One of the two is already transparent, but it must still be removed.
    tweens.to(btTrue, 0.3s).alpha(0).remove();
    tweens.to(btFalse, 0.3s).alpha(0).remove();
    return tweens.to(correction, 0.3s).alpha(0).remove();
}

} // namespace pof
