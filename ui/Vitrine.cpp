/*
 * Shows a screen of app boxes over a veil, and a detail card for the box that is pressed. Opening
 * builds the veil, the screen and its boxes anew, then animates them in; pressing a box fills a
 * card from that app's record, and the card's buttons open its page or close it. The pieces on
 * show are held in members, which the closing animations work on.
 */
#include "ui/Vitrine.h"

#include "assets/screens/Applications.h"
#include "ui/Adresses.h"

#include <algorithm>

namespace pof {
namespace {

constexpr Color couleurFondAllApps = bleu;
constexpr Color titreBoxAppli = 0x498EA9;
constexpr Color titreBoxAppliOVER = blanc;
constexpr Color ombre = 0x333333;

// Works on its own copy, so "A\nB" becomes "A B" on the card while the record keeps its line
// break.
std::string surUneLigne(std::string titre) {
    std::ranges::replace(titre, '\n', ' ');
    return titre;
}

} // namespace

void Vitrine::openApps() {
    playSound(Son::Sound02);
    showAllApps();
}

void Vitrine::showAllApps() {
    fondAllAps = voile("fondAllAps", couleurFondAllApps).setAlpha(0.5);
    allApps =
        affiche(ecranLarge ? "AllAppsX" : "AllApps").scaleToFit({0.97 * largeurScene, 0.99 * hauteurScene});
    allApps->setPosition(centreScene());
    for (int id = 1; id <= nbApplications; ++id)
        createAppBox(id);
    allApps["btClose"].onClick([this] { closeAllApps(); });

    tweens.to(fondAllAps, 0.3s).alpha(1);
    entreeEnGrandissant(allApps, 0.3s);
}

void Vitrine::createAppBox(int id) {
    Piece& boite = allApps[numerote("a", id)];
    boite["fond"].setAlpha(0);
    TextField& titre = boite.field("titre").setText(ficheAppli(id).titre).sizeToText();
    // The x comes from the measured width, so sizeToText must run first: a title 80 wide gets x =
    // -40.
    titre.setTint(titreBoxAppli).setPosition({-titre.width() / 2, 35});
    ajoute(boite["icone"], numerote("App", id)).setPosition({0, 10}).setSize({120, 120});

    const auto overBoxApp = [this, &titre] { tweens.to(titre, 0.3s).tint(titreBoxAppliOVER); };
    const auto outBoxApp = [this, &titre] { tweens.to(titre, 0.3s).tint(titreBoxAppli); };
    boite.onPress([this, id] { downBoxApp(id); })
        .on(Touch::HoverIn, overBoxApp)
        .on(Touch::HoverOut, outBoxApp)
        .on(Touch::Release, outBoxApp);
}

void Vitrine::closeAllApps() {
    playSound(Son::Sound02);
    tweens.to(fondAllAps, 0.3s, Ease::BackIn).alpha(0.5).remove();
    // The references are emptied only once the shrinking ends.
    exitEnReduisant(allApps, 0.3s).then([this] { fondAllAps = allApps = {}; });
}

void Vitrine::downBoxApp(int id) {
    dialogues.addFondTransSpecial(ombre, 0.25);
    detailApp = affiche("Detail").scaleToFit({0.5 * largeurScene, 0.25 * hauteurScene});
    ajoute(detailApp["icone"], numerote("App", id)).scaleToHeight(100);
    detailApp->field("titre").setText(surUneLigne(ficheAppli(id).titre));
    detailApp->field("description").setText(ficheAppli(id).description);
    detailApp["btClose"].onPress([this] { closeDetail(); });
    detailApp["btNaviguer"].onPress([this, id] { navigueVersURL(id); });

    // With a scene 800 high and a card 200 high, the card starts at y = 300 and slides to 400;
    // closeDetail takes it back to 300.
    detailApp->setPosition({largeurScene / 2, (hauteurScene - detailApp->height()) / 2}).setAlpha(0);
    tweens.to(detailApp, 0.3s).alpha(1).y(hauteurScene / 2).shadow({ombre.withAlpha(0.8), 6, 5});
}

void Vitrine::navigueVersURL(int id) {
    system.openLink(adresse::pageDuSite(ficheAppli(id).page));
}

void Vitrine::removeBlurApp() {
    dialogues.removeFondTransSpecial(0.3s, Ease::BackOut);
}

void Vitrine::closeDetail() {
    removeBlurApp();
    tweens.to(detailApp, 0.3s).alpha(0).y((hauteurScene - detailApp->height()) / 2).remove();
}

} // namespace pof
