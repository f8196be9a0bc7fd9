/*
 * Hands the same plateau to each device, in the order the members are declared.
 */
#include "devices/Dispositifs.h"

namespace pof {

Dispositifs::Dispositifs(const Plateau& plateau)
    : roue(plateau), boite(plateau), cartes(plateau), vueDuJeu(plateau), de(plateau), deuxDes(plateau),
      monnaie(plateau), flechette(plateau), billes(plateau) {}

} // namespace pof
