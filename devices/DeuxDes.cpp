/*
 * Drives two dice from a single tick. A click on either one launches both, the first die's piece
 * carries the tick that advances the pair, and the landing of that first die ends the throw and
 * reports both values.
 */
#include "devices/DeuxDes.h"

namespace pof {

void DeuxDes::initCube2(Piece& cible1, Piece& cible2, Callback lancer, Arrivee arrivee) {
    for (const Cube& cube : cubes)
        cube.piece().remove();
    const std::vector faces{1, 2, 3, 4, 5, 6};
    cubes = {Cube(*this, cible1, faces, couleurDe1), Cube(*this, cible2, faces, couleurDe2)};
    auLancer = std::move(lancer);
    aLArrivee = std::move(arrivee);
    for (const Cube& cube : cubes)
        cube.piece().onClick([this] { lanceCube2(); });
}

void DeuxDes::desactive() {
    for (const Cube& cube : cubes)
        cube.piece().disarm().stopTick();
}

void DeuxDes::lanceCube2() {
    playSound(Son::DeSound);
    for (Cube& cube : cubes)
        cube.lance(hasard, {7, 21});
    cubes.front().piece().onTick([this] { renderCube2(); });
    auLancer();
}

// The pair takes two steps at each tick, which keeps a long run of throws brisk.
void DeuxDes::renderCube2() {
    for (Cube& cube : cubes) {
        cube.avance();
        cube.avance();
    }
    // The first die alone decides the end, and its tick stops before the callback, which may
    // remove the dice.
    if (cubes.front().enVol())
        return;
    Piece& premier = cubes.front().piece().stopTick();
    if (!premier.isLeaving())
        aLArrivee(cubes.front().valeur(), cubes.back().valeur());
}

} // namespace pof
