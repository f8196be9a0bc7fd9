#pragma once

#include "assets/Plateau.h"
#include "ui/Ecrans.h"

namespace pof {

/// Screen 2: the background, the title, the three level buttons with their menus, and the bottom bar.
class MenuPrincipal : Plateau {
public:
    /// Where the menu's buttons lead.
    struct Suites {
        GoEcran goEcran;
        Callback openAbout;
        Callback openApps;
    };

    MenuPrincipal(const Plateau& plateau, System& system, Suites suites);

    void ouvre();

private:
    void setClipFond(const std::string& asset);
    void setTitre();
    void setMenuP();
    void setMenuB();
    void exitMenuB();
    void addBtExit();
    void removeBtExit();
    void exitAppli() { system.quit(); }

    void clickbt(int niveau);
    void setMenuNiveau(int niveau);
    void goBackFrom();
    void goExo(int numExo);
    Tween& exitAuQuart(Piece& piece);

    System& system;
    Suites suites;
    PieceRef fond, titre, menu, menuB, menu2, clipExit;
};

} // namespace pof
