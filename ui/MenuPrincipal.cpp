/*
 * Builds the main menu and leads from a level button to that level's exercises, then to the chosen
 * screen. ouvre sets every piece; clickbt swaps the three buttons for menu2, from which goBackFrom
 * restores them and goExo leaves. Buttons are armed at the end of an entrance, so that a touch
 * cannot cut into it. The way out removes every piece but the background.
 */
#include "ui/MenuPrincipal.h"

#include "assets/screens/Catalogue.h"

namespace pof {

MenuPrincipal::MenuPrincipal(const Plateau& plateau, System& system, Suites suites)
    : Plateau(plateau), system(system), suites(std::move(suites)) {}

void MenuPrincipal::ouvre() {
    setClipFond("FondMenu");
    setTitre();
    setMenuP();
    setMenuB();
    addBtExit();
}

void MenuPrincipal::setClipFond(const std::string& asset) {
    // The background is never removed here, so a later opening finds it and keeps it.
    if (!fond)
        fond = affiche(asset).setSize(stage.size).setPosition(centreScene());
}

void MenuPrincipal::setTitre() {
    titre = affiche("Titre").scaleToHeight(0.22 * hauteurScene);
    // Starts mostly above the top edge, centred at 0.1 of its own height, and comes down to 0.8 of
    // it.
    entree(titre, {largeurScene / 2, 0.1 * titre->height()}, 0.8 * titre->height());
}

void MenuPrincipal::setMenuP() {
    constexpr Size tailleBouton{231, 200};
    menu = affiche("MenuP")
               .scaleToHeight(0.26 * hauteurScene)
               .setPosition({largeurScene / 2, 0.55 * hauteurScene});
    playSound(Son::Intro);
    tweens.to(menu["bt01"].setX(0).setAlpha(0), 0.5s, Ease::BackOut).x(-300).alpha(1);
    tweens.to(menu["bt03"].setX(0).setAlpha(0), 0.5s, Ease::BackOut).x(300).alpha(1);
    menu["bt02"].setX(0).setAlpha(0).setSize(tailleBouton * 0.5);
    // The three buttons move for the same 0.5 s, so the end of this one arms them all. Its final
    // size is a constant, because it has just been halved.
    tweens.to(menu["bt02"], 0.5s, Ease::BackOut).size(tailleBouton).alpha(1).then([this] {
        for (int niveau = 1; niveau <= nbNiveaux; ++niveau)
            menu[numerote("bt0", niveau)].onClick([this, niveau] { clickbt(niveau); });
    });
}

void MenuPrincipal::setMenuB() {
    menuB = affiche("MenuB").scaleToHeight(0.13 * hauteurScene);
    entree(menuB, {largeurScene / 2, hauteurScene}, hauteurScene - 0.8 * menuB->height()).then([this] {
        menuB["btAbout"].onClick(suites.openAbout);
        menuB["btPlus"].onClick(suites.openApps);
    });
}

void MenuPrincipal::exitMenuB() {
    tweens.to(menuB, 0.5s, Ease::BackIn).alpha(0).y(hauteurScene).remove();
}

void MenuPrincipal::addBtExit() {
    // Matches any system name that contains "Windows"; elsewhere clipExit stays empty, which
    // removeBtExit allows for.
    if (system.name().find("Windows") == std::string::npos)
        return;
    clipExit = descendDuHaut("ClipExit", largeurScene);
    clipExit["bt"].onClick([this] { exitAppli(); });
}

void MenuPrincipal::removeBtExit() {
    if (clipExit)
        remonte(clipExit);
}

// The three buttons gather in the middle, then the touched one swells into its level's menu.
void MenuPrincipal::clickbt(int niveau) {
    playSound(Son::Sound02);
    // Without this, a second level could be chosen while the buttons are still gathering.
    menu->disarmAll();
    exitMenuB();
    for (int autre = 1; autre <= nbNiveaux; ++autre)
        if (autre != niveau)
            tweens.to(menu[numerote("bt0", autre)], 0.4s, Ease::BackOut).x(0).alpha(0);

    const std::string touche = numerote("bt0", niveau);
    tweens.to(menu[touche], 0.4s, Ease::BackOut).x(0).alpha(1).then([this, niveau, touche] {
        playSound(Son::Sound01);
        tweens.cancel(menu);
        tweens.to(menu[touche], 0.4s, Ease::BackOut).size(menu[touche].size() * 1.5).alpha(0.25).then([this] {
            menu->remove();
        });
        // Starts along with the swelling above and lasts the same 0.4 s, so one menu fades out as
        // the other fades in.
        setMenuNiveau(niveau);
    });
}

void MenuPrincipal::setMenuNiveau(int niveau) {
    menu2 = affiche(numerote("Menu0", niveau)).scaleToHeight(0.68 * hauteurScene);
    // The full size is kept before shrinking: it gives both the centre and the size to grow back
    // to. In a scene 1000 high, the menu is 680 high and centred at 640, so it spans 300 to 980.
    const Size taille = menu2->size();
    menu2->setPosition({largeurScene / 2, 0.3 * hauteurScene + taille.h / 2})
        .setSize(taille * 0.25)
        .setAlpha(0.25);
    tweens.to(menu2, 0.4s, Ease::BackOut).size(taille).alpha(1).then([this, niveau] {
        menu2["btBack"].onClick([this] { goBackFrom(); });
        // Level 2 starts at exercise 21, and the piece is named after the number: bt21.
        for (int numExo = 10 * niveau + 1; numExo <= 10 * niveau + exercicesParNiveau; ++numExo)
            menu2[numerote("bt", numExo)].onClick([this, numExo] { goExo(numExo); });
    });
}

void MenuPrincipal::goBackFrom() {
    playSound(Son::Sound02);
    exitAuQuart(menu2).then([this] {
        // clickbt removed the buttons and the bottom bar, so both are built anew; the title has
        // stayed.
        setMenuP();
        setMenuB();
    });
}

void MenuPrincipal::goExo(int numExo) {
    playSound(Son::Sound02);
    removeBtExit();
    exitAuQuart(titre);
    // The screen changes only when the menu has gone; the title leaves in the same 0.5 s. goEcran
    // removes nothing by itself.
    exitAuQuart(menu2).then([this, numExo] { suites.goEcran(ecranDe(numExo)); });
}

// Returns the tween so that the caller can chain what follows the removal.
Tween& MenuPrincipal::exitAuQuart(Piece& piece) {
    return tweens.to(piece, 0.5s, Ease::BackIn).size(piece.size() * 0.25).remove();
}

} // namespace pof
