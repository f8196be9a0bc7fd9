#include "assets/Families.h"
#include "assets/devices/Cartes.h"
#include "assets/kit/Kit.h"
#include "assets/kit/LigneProba.h"

namespace pof {
namespace {

using namespace theme;

constexpr double largeur = 1010;
constexpr double pas = 198;
constexpr Rect corpsEtiquette = Rect::centred(188, 106);

/// Frame 2 makes room for the deck button.
void exo31(Piece& p) {
    p.setBox(Rect::centred(largeur, 149));
    kit::panel(p, p.box());
    p.onFrames(1, [](Piece& e) { e.addText("val", Rect::centred(970, 130, {0, -2}), text(28)); });
    p.onFrames(2, [](Piece& e) {
        e.addText("val", Rect::centred(710, 130, {-138, -2}), text(27));
        kit::well(e, {226, -60, 265, 120});
        kit::label(e, consigneBtCartes, {234, -52, 146, 104}, text(20, softInk));
    });
    supportBtCartes(p, "btCartes", {432, 0}, 92).setVisible(false);
}

/// Its box is a narrow strip down its middle, so that a label overlaps the nearest slot, not its neighbour.
/// The strip goes up to the line, where a pupil may just as well drop a label.
void emplacement(Piece& ligne, int zone) {
    Piece& c = ligne.add(numerote("c", zone), {kit::placeOnLine(zone, pas), 4}).setBox({-10, -146, 20, 181});
    c.fill(rectangle(corpsEtiquette, 16), rule).fill(rectangle(corpsEtiquette.grown(-2), 14), mist);
}

void etiquette(Piece& p) {
    p.setBox(corpsEtiquette).setVisible(false);
    p.add("ombre").fillBlurred(rectangle(corpsEtiquette.moved({5, 11}), 16), ink.withAlpha(0.45), 12);
    p.fill(rectangle(corpsEtiquette, 16), violet);
    p.add("fond").fill(rectangle({-91.5, -50.5, 183, 97}, 13.5), blanc);
    p.addText("val", Rect::centred(172, 90, {0, -2}), bold(23));
    for (const bool juste : {true, false}) {
        Piece& marque = p.add(juste ? "juste" : "faux", {74, 52});
        marque.fill(disc({}, 20), blanc);
        kit::verdictBadge(marque, {}, 35, juste);
    }
}

void ligne6(Piece& p) {
    constexpr Rect tiroir{-largeur / 2, 87, largeur, 126};
    p.setBox(Rect::centred(largeur, 430));
    kit::panel(p, {-largeur / 2, -215, largeur, 292});
    kit::label(p, "Fais glisser chaque événement à sa place.", Rect::centred(900, 32, {0, -190}),
               bold(23, deep(violet)));
    kit::probabilityLine(p.add({}, {0, -142}), pas);
    for (int zone = 1; zone <= nbZones; ++zone)
        emplacement(p, zone);

    kit::well(p, tiroir, wood.darker(0.14), 22);
    kit::well(p, tiroir.grown(-3), wood.lighter(0.25), 19);
    kit::validateButton(p, "btValider", Rect::centred(260, 80, {0, 150})).setAlpha(0);
    for (int zone = 1; zone <= nbZones; ++zone)
        etiquette(p.add(numerote("e", zone)));
}

/// At rest on the lower edge of the window, the card covers the tray of the line.
void correc31(Piece& p) {
    constexpr Rect carte{-largeur / 2, -67.5, largeur, 128};
    constexpr double milieu = carte.centre().y;
    p.setBox(Rect::centred(largeur, 140));
    p.onFrames(1, [=](Piece& c) { kit::bravoCard(c, carte, 20); });
    p.onFrames(2, [=](Piece& c) {
        kit::verdictFrame(c, carte, false);
        kit::verdictBadge(c, {carte.x + 55, milieu}, 70, false);
        c.addText("val", Rect::centred(590, 90, {-100, milieu - 8}), bold(28));
        kit::button(c, "btAffiche", Rect::centred(280, 72, {345, milieu}), violet, "Voir la solution");
        // The crosses stay on the labels of the solution, where they could pass for a verdict on it. What
        // follows takes the place of `val`.
        Piece& suite = c.add("suite").setVisible(false);
        kit::label(suite, "Les croix rappellent ce que tu avais mal placé.",
                   Rect::centred(590, 30, {-100, milieu - 24}), text(23));
        kit::label(suite, "La solution correcte est affichée.", Rect::centred(590, 36, {-100, milieu + 14}),
                   bold(28));
        kit::tapHint(suite, Rect::centred(220, 60, {345, milieu}), 20);
    });
}

} // namespace

void addExo31(Assets& assets) {
    assets.add("Exo31", exo31);
    assets.add("Ligne6", ligne6);
    assets.add("Correc31", correc31);
}

} // namespace pof
