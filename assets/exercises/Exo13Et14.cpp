#include "assets/Families.h"
#include "assets/kit/Kit.h"
#include "assets/kit/LigneProba.h"
#include "common/ZoneProba.h"

namespace pof {
namespace {

using namespace theme;

/// What the two exercises share: the situation, the event, Valider and the answer panel.
/// The card runs from `haut` to `bas`; it may rise a little above the box, into the gap under the top bar.
void enonce(Piece& p, double haut, double bas) {
    p.setBox(Rect::centred(980, 500));
    kit::panel(p, {-490, haut, 980, bas - haut});
    p.addText("val", {-460, haut + 12, 920, 84}, text(30));
    kit::eventBand(p, "val2", {-466, haut + 102, 932, 58});

    kit::validateButton(p, "btValider", Rect::centred(250, 76, {0, 185})).setAlpha(0);
    Piece& reponse = p.add("reponse", {0, 170}).setBox(Rect::centred(980, 130)).setAlpha(0);
    reponse.onFrames(1, [](Piece& r) { kit::bravoCard(r, Rect::centred(580, 130), 20); });
    reponse.onFrames(
        2, [](Piece& r) { r.addText("val", kit::correctionCard(r, r.box(), false, 20), text(27)); });
}

/// Frames: 1 at rest, 2 chosen, 3 right, 4 wrong. A gauge under the words shows the degree. The button
/// already has the size and the words of a question, which a file that cannot be read leaves on screen.
void boutonDegre(Piece& parent, int degre) {
    constexpr Point marque{-95, -6};
    Piece& p = parent.add(numerote("bt", degre), {(degre - 2) * 196.0, 38}).setBox(Rect::centred(230, 90.2));
    p.setScale(180 / p.width());
    p.onFrames(1, [](Piece& b) { kit::keycap(b, b.box(), blanc); });
    p.onFrames(2, [=](Piece& b) {
        kit::keycap(b, b.box(), bleu);
        b.fill(disc(marque, 12), blanc).fill(disc(marque, 7), ink);
    });
    for (const bool juste : {true, false})
        p.onFrames(juste ? 3 : 4, [=](Piece& b) {
            kit::keycap(b, b.box(), (juste ? vert : rouge).lighter(0.5));
            kit::verdictBadge(b, marque, 28, juste);
        });
    kit::well(p, {-100, 20, 200, 9}, ink.withAlpha(0.14), 4.5);
    if (degre > 0)
        kit::well(p, {-100, 20, 50.0 * degre, 9}, violet, 4.5);
    p.addText("val", {-100, -24, 185, 36}, bold(26).left(), nomDeZone(toutesLesZones.at(degre)));
}

void exo13(Piece& p) {
    enonce(p, -250, -70);
    kit::label(p, "Quelles sont les chances de l'événement A ?", Rect::centred(900, 32, {0, -32}), text(24));
    for (int degre = 0; degre < nbZones; ++degre)
        boutonDegre(p, degre);
}

void exo14(Piece& p) {
    constexpr double pas = 192;
    enonce(p, -274, 92);
    kit::label(p.add("consigne"), "Touche la ligne pour placer l'événement A.",
               Rect::centred(900, 32, {0, -70}), text(24));
    Piece& ligne = p.add("ligne", {0, -10});
    kit::probabilityLineWithZones(ligne, pas);
    for (int zone = 1; zone <= nbZones; ++zone) {
        ligne[numerote("z", zone)].setAlpha(0);
        ligne.add(numerote("bt", zone), {kit::placeOnLine(zone, pas), 0}).setBox(Rect::centred(pas, 176));
    }
    kit::lineMarker(ligne, "letAC", "").setAlpha(0);
    kit::lineMarker(ligne, "letA", "A").setAlpha(0);
}

} // namespace

void addExo13Et14(Assets& assets) {
    assets.add("Exo13", exo13);
    assets.add("Exo14", exo14);
}

} // namespace pof
