/*
 * Puts a veil over the screen and opens one of two boxes above it: the question about quitting, or
 * the error about a question file. Both share fondTrans, so one box at a time is expected. The
 * callbacks given by the exercise run as the box starts to leave, not after it has gone.
 */
#include "ui/Dialogues.h"

namespace pof {

void Dialogues::addFondTransSpecial(Color couleur, double opacite) {
    // The colour carries the final opacity, so alpha can run from 0 to 1 whatever `opacite` is.
    fondTrans = voile("fondTrans", couleur.withAlpha(opacite)).setAlpha(0);
    tweens.to(fondTrans, 0.5s).alpha(1);
}

void Dialogues::removeFondTransSpecial(Seconds duree, Ease ease) {
    tweens.to(fondTrans, duree, ease).alpha(0).remove();
}

void Dialogues::openConfirmQuit(Callback quitter) {
    playSound(Son::Sound02);
    addFondTransSpecial(bleu, 0.5);
    confirmQuit = affiche("ConfirmQuit")
                      .scaleToHeight(0.4 * hauteurScene)
                      .setPosition({largeurScene / 2, 0})
                      .setAlpha(0);
    confirmQuit["btContinuer"].onClick([this] { closeConfirmQuit(); });
    confirmQuit["btQuitter"].onClick([this, quitter = std::move(quitter)] {
        setCloseConfirmQuit();
        quitter();
    });
    tweens.to(confirmQuit, 0.3s).alpha(1).y(hauteurScene / 2).then([this] {
        playSound(Son::Warning);
        // A piece of the exercise may have come in meanwhile; it goes under the veil like the others.
        fondTrans->bringToFront();
        // Raised after the veil, which would otherwise cover the box and stop its two buttons.
        confirmQuit->bringToFront();
    });
}

void Dialogues::closeConfirmQuit() {
    playSound(Son::Sound02);
    setCloseConfirmQuit();
}

void Dialogues::setCloseConfirmQuit() {
    playSound(Son::Sound02);
    tweens.to(fondTrans, 0.3s).alpha(0);
    // The veil is transparent after 0.3 s but stays until the box has gone at 0.5 s, so it goes on
    // stopping touches. The handler keeps its own reference to this veil, in case fondTrans has
    // moved on to another one.
    tweens.to(confirmQuit, 0.5s).alpha(0).y(0).remove().then([fond = fondTrans] { fond->remove(); });
}

void Dialogues::afficheErreur(ErreurFichier erreur, Callback fermer) {
    addFondTransSpecial(bleu, 0.75);
    alerte = affiche("AlertFile")
                 .setFrame(erreur == ErreurFichier::TropCourt ? 2 : 1)
                 .scaleToHeight(0.45 * hauteurScene)
                 .setPosition(centreScene());
    playSound(Son::Warning);
    entreeEnGrandissant(alerte).then([this, fermer = std::move(fermer)] {
        alerte["btOK"].onClick([this, fermer] {
            playSound(Son::Sound02);
            removeFondTransSpecial();
            exitClip(alerte);
            fermer();
        });
    });
}

} // namespace pof
