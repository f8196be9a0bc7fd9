/*
 * Opens and closes the About box together with its veil. The veil goes up before the box, so that
 * the box lies above it, and the buttons are armed only once the entrance has ended.
 */
#include "ui/APropos.h"

namespace pof {

void APropos::openAbout() {
    playSound(Son::Sound02);
    dialogues.addFondTransSpecial(bleu, 0.75);
    about = affiche("About").scaleToHeight(0.75 * hauteurScene).setPosition(centreScene());
    entreeEnGrandissant(about).then([this] {
        about["btClose"].onClick([this] { closeAbout(); });
        about["btMail"].onClick([this] { envoieMail(); });
        about["btX"].onClick([this] { envoieTwitter(); });
        about["btBS"].onClick([this] { envoieBS(); });
        about["btPentaro"].onClick([this] { envoiePentaro(); });
    });
}

void APropos::closeAbout() {
    playSound(Son::Sound02);
    dialogues.removeFondTransSpecial();
    exitEnReduisant(about).then([this] { about = {}; });
}

} // namespace pof
