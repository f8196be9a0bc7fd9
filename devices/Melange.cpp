/*
 * Collects numbered children, and shuffles pieces among their own places in two timed moves.
 */
#include "devices/Melange.h"

namespace pof {

std::vector<Piece*> enfantsNumerotes(const Piece& parent, std::string_view racine) {
    std::vector<Piece*> enfants;
    while (Piece* enfant = parent.find(numerote(racine, static_cast<int>(enfants.size()) + 1)))
        enfants.push_back(enfant);
    return enfants;
}

void melangePlaces(const Plateau& plateau, const std::vector<Piece*>& pieces, Point centre, Seconds duree,
                   const Callback& suite) {
    Tweens& tweens = plateau.tweens;
    std::vector<Point> places;
    for (Piece* piece : pieces) {
        places.push_back(piece->position());
        tweens.to(*piece, duree, Ease::BackIn).position(centre);
    }
    // The places are shuffled, so each is used once, and a piece may get its own back.
    plateau.hasard.melange(places);
    // The lists are captured by copy because this runs after the function has returned. The first
    // piece carries the timers, so pieces must not be empty.
    tweens.after(*pieces.front(), duree, [&tweens, pieces, places, suite] {
        for (std::size_t i = 0; i < pieces.size(); ++i)
            tweens.to(*pieces[i], 0.3s, Ease::BackOut).position(places[i]);
        tweens.after(*pieces.front(), 0.3s, suite);
    });
}

} // namespace pof
