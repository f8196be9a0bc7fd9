/*
 * Gives the shared probability exercise a simple keypad, reads its two entries as one answer and
 * tints them together.
 */
#include "exercises/level2/Exercice23.h"

namespace pof {

void Exercice23::setClavier() {
    clavier.clavier01 = affiche("Clavier23");
    clavier.activeClavierSimple();
}

ReponseProba Exercice23::lireReponse() const {
    return lireChances(clavier.saisie(1), clavier.saisie(2));
}

void Exercice23::corrige(Fraction reponse, bool juste) {
    teintePaire(reponse, juste);
}

} // namespace pof
