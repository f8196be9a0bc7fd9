/*
 * Builds the whole app as members of one object, the later ones on top of the earlier ones. The
 * plateau gathers the stage, assets, sounds and chance; the frame, dialogs, menu and devices are
 * built on it, and the exercises on a shared context. Screen changes come back through callbacks
 * to goEcran, which records the number and opens what it stands for.
 */
#pragma once

#include "banks/Sauvegardes.h"
#include "devices/Dispositifs.h"
#include "exercises/level1/Exercice11.h"
#include "exercises/level1/Exercice12.h"
#include "exercises/level1/Exercice13.h"
#include "exercises/level1/Exercice14.h"
#include "exercises/level1/Exercice15.h"
#include "exercises/level2/Exercice21.h"
#include "exercises/level2/Exercice22.h"
#include "exercises/level2/Exercice23.h"
#include "exercises/level2/Exercice24.h"
#include "exercises/level2/Exercice25.h"
#include "exercises/level3/Exercice31.h"
#include "exercises/level3/Exercice32.h"
#include "exercises/level3/Exercice33.h"
#include "exercises/level3/Exercice34.h"
#include "exercises/level3/Exercice35.h"
#include "ui/APropos.h"
#include "ui/Clavier.h"
#include "ui/MenuPrincipal.h"
#include "ui/Vitrine.h"

namespace pof {

/// The whole app. It owns all state, in members that live as long as it does, and moves between screens.
/// Building it is the start-up (screen 1); the main menu comes one tick later.
class EcranPrincipal {
public:
    /// The layout is made for the stage's size, once.
    EcranPrincipal(Stage& stage, const Ports& ports, std::uint64_t graine);
    // Members refer to their siblings and the lambdas capture this, so a copy would still point
    // into the object it was made from.
    EcranPrincipal(const EcranPrincipal&) = delete;
    EcranPrincipal& operator=(const EcranPrincipal&) = delete;

    int ecran() const { return ecranCourant; }

private:
    void goEcran(int ecran);
    void ouvreExercice(Exercice& exercice);

    // The initialisers below read this member, not the constructor's parameter of the same name,
    // so it has to stay declared ahead of them.
    Ports ports;
    int ecranCourant = ecranDemarrage;

    // Plateau keeps references to assets, sons and hasard. They are declared before it and, since
    // members are destroyed in reverse order, they outlive it.
    const Assets assets;
    Sons sons{ports.audio};
    Hasard hasard;
    const Plateau plateau;
    Sauvegardes sauvegardes{ports.stores};

    Cadre cadre{plateau, [this](int ecran) { goEcran(ecran); }};
    Dialogues dialogues{plateau};
    Score score{plateau};
    Clavier clavier{plateau};
    APropos aPropos{plateau, dialogues, ports.system};
    Vitrine vitrine{plateau, dialogues, ports.system};
    // The callbacks reach aPropos and vitrine, which are declared above and so exist before the
    // menu does.
    MenuPrincipal menuPrincipal{plateau,
                                ports.system,
                                {.goEcran = [this](int ecran) { goEcran(ecran); },
                                 .openAbout = [this] { aPropos.openAbout(); },
                                 .openApps = [this] { vitrine.openApps(); }}};

    Dispositifs dispositifs{plateau};

    // Needs the frame, the dialogs and the score, and is needed by the exercises, hence its place
    // between them.
    const Contexte contexte{plateau, cadre, dialogues, score};
    Exercice11 exercice11{contexte, ports.files};
    Exercice12 exercice12{contexte, dispositifs, sauvegardes};
    Exercice13 exercice13{contexte, ports.files};
    Exercice14 exercice14{contexte, ports.files};
    Exercice15 exercice15{contexte, dispositifs.roue, dispositifs.vueDuJeu};

    Exercice21 exercice21{contexte, dispositifs};
    Exercice22 exercice22{contexte, sauvegardes};
    Exercice23 exercice23{contexte, dispositifs, clavier};
    Exercice24 exercice24{contexte, clavier};
    Exercice25 exercice25{contexte, dispositifs.billes};

    Exercice31 exercice31{contexte, ports.files, dispositifs.vueDuJeu};
    Exercice32 exercice32{contexte};
    Exercice33 exercice33{contexte, dispositifs, clavier};
    Exercice34 exercice34{contexte, clavier, dispositifs.deuxDes};
    Exercice35 exercice35{contexte, clavier, dispositifs.roue};

    // goEcran finds exercises only through this list. The size is fixed at 15: with fewer entries
    // the rest would be null pointers, which the search would dereference.
    const std::array<Exercice*, 15> exercices{
        &exercice11, &exercice12, &exercice13, &exercice14, &exercice15, //
        &exercice21, &exercice22, &exercice23, &exercice24, &exercice25, //
        &exercice31, &exercice32, &exercice33, &exercice34, &exercice35,
    };
};

} // namespace pof
