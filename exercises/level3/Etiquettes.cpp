/*
 * Runs the drag and drop of the event labels, from the tray to the slots of the line and back.
 * `distribue` arms the labels; a press leads to `moveE31`, its end to `releaseE31`, which either
 * gives the label a slot through `pose` or sends it home through `range`. Both report through
 * `onComplet`, so the owner knows when the answer can be checked. `corrige` then locks and marks
 * the labels, and `afficheSolution31` comes after it.
 */
#include "exercises/level3/Etiquettes.h"

#include "assets/kit/Theme.h"

namespace pof {
namespace {

constexpr double yPlateau = 150;
constexpr Rect zoneDeGlisse{-410, -200, 820, 400};
constexpr Color gris = 0x656565;

// The inks follow the order of the zones, whose numbers start at 1.
Color encreSur(ZoneProba place) {
    constexpr std::array<Color, nbZones> encres{rouge, marron, bleu2, 0x66BB78, vert};
    return encres.at(numero(place) - 1);
}

} // namespace

void Etiquettes::distribue(Piece& piece, const std::map<ZoneProba, std::string>& evenements) {
    ligne = piece;
    for (const ZoneProba zone : toutesLesZones)
        ligne[numerote("e", numero(zone))].setVisible(evenements.contains(zone));

    // The map is read in zone order, so without the shuffle the tray would show the labels in the
    // order of the answer. There are four homes; `at` throws on a fifth event.
    std::array arrayPositions_x{-360.0, -120.0, 120.0, 360.0};
    hasard.melange(arrayPositions_x);
    etiquettes.clear();
    for (const auto& [zone, texte] : evenements) {
        Piece& e = ligne[numerote("e", numero(zone))];
        // The handler keeps this index rather than a reference, because a later `push_back` may
        // move the elements.
        const std::size_t rang = etiquettes.size();
        etiquettes.push_back({e, zone, arrayPositions_x.at(rang)});
        tweens.cancel(e);
        e.setPosition({etiquettes.back().posx, yPlateau});
        e.field("val").setText(texte).setTint(gris);
        e["fond"].setTint(blanc);
        for (const char* marque : {"ombre", "juste", "faux"})
            e[marque].setAlpha(0);
        e.onPress([this, rang] { moveE31(etiquettes.at(rang)); });
    }
}

void Etiquettes::moveE31(Etiquette& etiquette) {
    Piece& e = etiquette.piece;
    e.bringToFront();
    tweens.set(e).position(e.position()); // It may still be gliding.
    tweens.set(e["ombre"]).alpha(1);
    stage.pointer.startDrag(e, zoneDeGlisse, Pointer::Grip::WherePressed);
    // The vector no longer grows once the labels are laid out, so this reference holds until the
    // next `distribue`.
    for (const Touch fin : {Touch::Release, Touch::HoverOut})
        e.on(fin, [this, &etiquette] { releaseE31(etiquette); });
}

void Etiquettes::releaseE31(Etiquette& etiquette) {
    stage.pointer.stopDrag();
    // Either touch ends the drag; both are disarmed so that the other can't end it a second time.
    const Piece& e = etiquette.piece->disarm(Touch::Release).disarm(Touch::HoverOut);
    // A label that overlaps two slots takes the first in the order of `toutesLesZones`.
    const auto cible =
        std::ranges::find_if(toutesLesZones, [&](ZoneProba zone) { return e.overlaps(emplacement(zone)); });
    if (cible == toutesLesZones.end())
        range(etiquette);
    else
        pose(etiquette, *cible);
}

// A slot holds one label: whichever was there goes home first. The label itself is skipped, so
// dropping it again on its own slot keeps it there. `place` is set before the glide, so a label
// dropped meanwhile already finds the slot taken.
void Etiquettes::pose(Etiquette& etiquette, ZoneProba place) {
    for (Etiquette& occupante : etiquettes)
        if (&occupante != &etiquette && occupante.place == place)
            range(occupante);
    etiquette.place = place;
    // None of the slots' colours reads on white, so the label turns dark as it takes one.
    glisse(etiquette.piece, emplacement(place).position(), encreSur(place), theme::night).then([this] {
        countE31();
    });
}

void Etiquettes::range(Etiquette& etiquette) {
    etiquette.place.reset();
    // One label without a slot is enough to make the line incomplete, so there is no need to count
    // or to wait for the glide.
    onComplet(false);
    glisse(etiquette.piece, {etiquette.posx, yPlateau}, gris, blanc);
}

Tween& Etiquettes::glisse(Piece& piece, Point arrivee, Color encre, Color fond) {
    tweens.to(piece["ombre"], 0.3s).alpha(0);
    tweens.to(piece["val"], 0.3s).tint(encre);
    tweens.to(piece["fond"], 0.3s).tint(fond);
    return tweens.to(piece, 0.3s, Ease::BackOut).position(arrivee);
}

void Etiquettes::countE31() const {
    onComplet(std::ranges::all_of(etiquettes, [](const Etiquette& e) { return e.place.has_value(); }));
}

int Etiquettes::corrige() {
    int fautes = 0;
    for (const Etiquette& etiquette : etiquettes) {
        tweens.finish(etiquette.piece->disarm());
        // An empty `place` never equals a zone, so an unplaced label counts as a fault.
        const bool juste = etiquette.place == etiquette.zone;
        Piece& marque = etiquette.piece[juste ? "juste" : "faux"].setScale(0);
        tweens.to(marque, 0.3s, Ease::BackOut).alpha(1).scale(1);
        fautes += juste ? 0 : 1;
    }
    return fautes;
}

void Etiquettes::afficheSolution31() {
    for (const Etiquette& etiquette : etiquettes)
        tweens.to(etiquette.piece, 0.6s, Ease::BackOut).position(emplacement(etiquette.zone).position());
}

} // namespace pof
