#pragma once

#include "assets/Plateau.h"

namespace pof {

/// The veil that dims the screen and stops every touch, and the two boxes that open over it.
class Dialogues : Plateau {
public:
    explicit Dialogues(const Plateau& plateau) : Plateau(plateau) {}

    void addFondTransSpecial(Color couleur, double opacite);
    void removeFondTransSpecial(Seconds duree = 0.8s, Ease ease = Ease::BackIn);

    /// Asks whether to quit. The box closes itself either way, and calls `quitter` if the pupil confirms.
    void openConfirmQuit(Callback quitter);
    /// Says that a question file cannot be read. The box closes itself, and calls `fermer` as it starts to.
    void afficheErreur(Callback fermer);

private:
    void closeConfirmQuit();
    void setCloseConfirmQuit();

    PieceRef fondTrans, confirmQuit, alerte;
};

} // namespace pof
