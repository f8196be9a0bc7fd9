#pragma once

#include "devices/Cube.h"

namespace pof {

/// Two ordinary dice, thrown together by a click on either. The holders come from `supportDe`.
class DeuxDes : private Plateau {
public:
    using Arrivee = std::function<void(int valDe1, int valDe2)>;

    explicit DeuxDes(const Plateau& plateau) : Plateau(plateau) {}

    /// Puts a new pair at rest in the holders; the pair set up before is removed.
    /// `auLancer` is called at each click; a click during a throw starts it over.
    /// `aLArrivee` is called once for each throw that lands, and may remove the dice.
    void initCube2(Piece& cible1, Piece& cible2, Callback auLancer, Arrivee aLArrivee);
    /// The dice stop where they are, take no more clicks and hand nothing back. Harmless with no dice.
    void desactive();

private:
    void lanceCube2();
    void renderCube2();

    std::vector<Cube> cubes;
    Callback auLancer;
    Arrivee aLArrivee;
};

} // namespace pof
