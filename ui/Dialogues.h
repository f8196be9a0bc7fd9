#pragma once

#include "assets/Plateau.h"

namespace pof {

/// Why the questions of a series cannot be asked; the error box says it in its own words.
enum class ErreurFichier {
    Illisible, ///< The file is missing, or cannot be read or parsed.
    TropCourt, ///< It holds fewer playable questions than the series asks.
};

/// The veil that dims the screen and stops every touch, and the two boxes that open over it.
class Dialogues : Plateau {
public:
    explicit Dialogues(const Plateau& plateau) : Plateau(plateau) {}

    void addFondTransSpecial(Color couleur, double opacite);
    void removeFondTransSpecial(Seconds duree = 0.8s, Ease ease = Ease::BackIn);

    /// Asks whether to quit. The box closes itself either way, and calls `quitter` if the pupil confirms.
    void openConfirmQuit(Callback quitter);
    /// Says what is wrong with a question file. The box closes itself, and calls `fermer` as it starts to.
    void afficheErreur(ErreurFichier erreur, Callback fermer);

private:
    void closeConfirmQuit();
    void setCloseConfirmQuit();

    PieceRef fondTrans, confirmQuit, alerte;
};

} // namespace pof
