#pragma once

#include "devices/BoiteTirage.h"
#include "devices/Cartes.h"
#include "devices/De.h"
#include "devices/DeuxDes.h"
#include "devices/Flechette.h"
#include "devices/LigneBilles.h"
#include "devices/Monnaie.h"
#include "devices/Roue.h"
#include "devices/VueDuJeu.h"

namespace pof {

/// The random devices, one of each, which the exercises set up in their own pieces.
struct Dispositifs {
    explicit Dispositifs(const Plateau& plateau);

    Roue roue;
    BoiteTirage boite;
    Cartes cartes;
    VueDuJeu vueDuJeu;
    De de;
    DeuxDes deuxDes;
    Monnaie monnaie;
    Flechette flechette;
    LigneBilles billes;
};

} // namespace pof
