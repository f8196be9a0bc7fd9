#include "ui/APropos.h"

#include "ui/Adresses.h"

namespace pof {

void APropos::openAbout() {
    playSound(Son::Sound02);
    dialogues.addFondTransSpecial(bleu, 0.75);
    about = affiche("About").scaleToHeight(0.75 * hauteurScene).setPosition(centreScene());
    entreeEnGrandissant(about).then([this] {
        about["btClose"].onClick([this] { closeAbout(); });
        about["btMail"].onClick(envoie(adresse::mail()));
        about["btX"].onClick(envoie(adresse::pageX()));
        about["btBS"].onClick(envoie(adresse::pageBluesky()));
        about["btPentaro"].onClick(envoie(adresse::site()));
    });
}

void APropos::closeAbout() {
    playSound(Son::Sound02);
    dialogues.removeFondTransSpecial();
    exitEnReduisant(about).then([this] { about = {}; });
}

Callback APropos::envoie(std::string lien) {
    return [this, lien = std::move(lien)] { system.openLink(lien); };
}

} // namespace pof
