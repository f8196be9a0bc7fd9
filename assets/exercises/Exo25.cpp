/*
 * Builds an exercise where the pupil colours marbles until an event has the chances marked on a
 * probability line. The event and the marbles are on an upper panel; a lower card holds the
 * instruction, the button and the line, the last two transparent at first. The piece `reponse`,
 * also transparent at first, covers that card with the right answer on frame 1 and the wrong one
 * on frame 2.
 */
#include "assets/Families.h"
#include "assets/devices/Billes.h"
#include "assets/kit/Kit.h"
#include "assets/kit/LigneProba.h"

namespace pof {
namespace {

using namespace theme;

/// The card of the instruction and the line, which the answer panel covers.
constexpr Rect carteDuBas{-490, -30, 980, 302};

void bonneReponse(Piece& p) {
    const Rect texte = kit::correctionCard(p, carteDuBas, true, 20);
    kit::label(p, "Bravo, c'est juste !", {texte.x, 20, texte.w, 60}, bold(42, deep(vert)));
    p.addText("val", {texte.x, 90, texte.w, 110}, text(27));
}

void mauvaiseReponse(Piece& p) {
    const Rect texte = kit::correctionCard(p, carteDuBas, false, 20);
    p.addText("val", {texte.x, texte.y + 4, texte.w, 172}, text(24));
    // A second set of marbles, smaller than the pupil's, sits under the text, which ends at least
    // 20 units above its centre if the card's text area starts at -30 or lower.
    supportBilles(p, "exemple", {texte.centre().x, 196}, 70);
}

void exo25(Piece& p) {
    p.setBox(Rect::centred(980, 550));
    kit::panel(p, {-490, -275, 980, 231});
    kit::label(p, "On choisit une de ces billes au hasard.", Rect::centred(900, 36, {0, -248}), text(25));
    kit::eventBand(p, "val", {-466, -223, 932, 56});
    supportBilles(p, "billes", {0, -107}, 102);

    kit::panel(p, carteDuBas);
    kit::label(p.add("consigne"),
               "Touche les billes pour les colorier en bleu, vert ou rouge.\n"
               "L'événement A doit avoir les chances indiquées sur la ligne.",
               {-462, -14, 700, 70}, text(24).left());
    kit::validateButton(p, "btValider", {256, -12, 212, 68}).setAlpha(0);
    Piece& ligne = p.add("ligne", {0, 158}).setBox(Rect::centred(960, 176)).setAlpha(0);
    kit::probabilityLineWithZones(ligne, 192);
    kit::lineMarker(ligne, "letA", "A");

    // Added last, so that it is drawn over the card, the button and the line.
    p.add("reponse").setAlpha(0).onFrames(1, bonneReponse).onFrames(2, mauvaiseReponse);
}

} // namespace

void addExo25(Assets& assets) {
    assets.add("Exo25", exo25);
}

} // namespace pof
