#include "devices/VueDuJeu.h"

#include "assets/kit/Theme.h"
#include "common/CodeCarte.h"

namespace pof {

int VueDuJeu::activeBtCartes(Piece& btCartes) {
    btCartes.onPress([this, &btCartes] { afficheCartes12(btCartes); });
    for (const Touch fin : {Touch::Release, Touch::HoverOut})
        btCartes.on(fin, [this] { deleteCartes12(); });
    return static_cast<int>(jeuDe32().size());
}

void VueDuJeu::afficheCartes12(Piece& btCartes) {
    deleteCartes12();
    vue = stage.root().add("vueDuJeu");
    vue->fill(rectangle({0, 0, largeurScene, hauteurScene}), theme::night.withAlpha(0.55));
    Piece& jeu = ajoute(vue, "JeuDe32").scaleToFit(stage.size * 0.96).setPosition(centreScene());

    // The cards are dealt in a blink: painting them all for the first time would take several frames.
    Seconds attente = 0s;
    for (const CodeCarte& code : jeuDe32()) {
        Piece& carte = jeu[code.code()].setVisible(false);
        tweens.after(carte, attente += 8ms, [&carte] { carte.setVisible(true); });
    }

    // A button that is disarmed or taken away while it is held never hears of the release.
    vue->onTick([this, bouton = PieceRef(btCartes)] {
        if (!bouton.shown() || !bouton->handler(Touch::Release))
            deleteCartes12();
    });
}

void VueDuJeu::deleteCartes12() {
    if (vue)
        vue->remove();
    vue = {};
}

} // namespace pof
