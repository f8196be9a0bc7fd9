#pragma once

#include "devices/Cube.h"

namespace pof {

/// The single die and its net. The holders come from `supportDe` and `supportPatron`; `faces` are the
/// six values, each from 1 to 6. No value is handed back: the pupil only watches.
class De : private Plateau {
public:
    explicit De(const Plateau& plateau) : Plateau(plateau) {}

    /// Puts a new die at rest in `cible`, which a click throws. The die set up before is removed.
    /// Returns the number of its faces.
    int initCube(Piece& cible, const std::vector<int>& faces);
    /// Throws it by program, a little harder than a click does.
    void lancerCube();
    /// It takes no more clicks; a throw under way still lands. Harmless with no die.
    void desactive();
    /// Replaces what `patron` holds with the cross that folds into the die.
    void affichePatron(Piece& patron, const std::vector<int>& faces) const;

private:
    void lanceCube(Cube::Elan elan);
    void renderCube1();

    std::optional<Cube> cube;
};

} // namespace pof
