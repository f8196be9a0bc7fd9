#include "devices/VueDuJeu.h"

#include "assets/kit/Theme.h"

namespace pof {

void VueDuJeu::activeBtCartes(Piece& btCartes) {
    btCartes.onPress([this, &btCartes] { afficheCartes12(btCartes); });
    for (const Touch fin : {Touch::Release, Touch::HoverOut})
        btCartes.on(fin, [this] { deleteCartes12(); });
}

void VueDuJeu::afficheCartes12(Piece& btCartes) {
    deleteCartes12();
    vue = stage.root().add("vueDuJeu");
    vue->fill(rectangle({0, 0, largeurScene, hauteurScene}), theme::night.withAlpha(0.55));
    ajoute(vue, "JeuDe32").scaleToFit(stage.size * 0.96).setPosition(centreScene());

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
