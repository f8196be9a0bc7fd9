/*
 * Tints a piece white and back, through the tweens of the piece's own stage.
 */
#include "exercises/flow/LavisBlanc.h"

#include "common/Palette.h"

namespace pof {

void blanchit(Piece& exercice, Seconds duree) {
    exercice.stage().tweens.to(exercice, duree).tint(blanc);
}

void deblanchit(Piece& exercice) {
    exercice.stage().tweens.to(exercice, 0.3s).untint();
}

} // namespace pof
