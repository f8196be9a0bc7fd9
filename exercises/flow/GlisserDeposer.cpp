/*
 * Lets labels be dragged onto slots and offers the validate button when every slot is taken. A
 * press starts the drag; the release, or the pointer leaving the label, ends it and either snaps
 * the label to a slot or sends it home. No table of who sits where is kept: occupancy is worked
 * out from positions each time it is needed. `isDrop` keeps the button hidden from a press until a
 * drop reaches a slot.
 */
#include "exercises/flow/GlisserDeposer.h"

#include <cmath>

namespace pof {
namespace {

// Collects `racine` 1, 2, 3... and stops at the first missing number, so a gap hides the members
// after it.
std::vector<PieceRef> famille(const Piece& page, const std::string& racine) {
    std::vector<PieceRef> membres;
    while (Piece* membre = page.find(numerote(racine, static_cast<int>(membres.size()) + 1)))
        membres.emplace_back(*membre);
    return membres;
}

// The margin of 5 units on each axis is for comparing resting places; a drop is matched by overlap
// instead.
bool estSur(const Piece& etiquette, const Piece& emplacement) {
    return std::abs(etiquette.x() - emplacement.x()) <= 5 && std::abs(etiquette.y() - emplacement.y()) <= 5;
}

} // namespace

void GlisserDeposer::active(Piece& page, const std::string& racine, const Rect& zone, Callback prise) {
    limites = zone;
    aLaPrise = std::move(prise);
    emplacements = famille(page, racine);
    btValider = page["btValider"].setVisible(false);
    etiquettes.clear();
    for (const PieceRef& piece : famille(page, "e")) {
        // The rank is captured, not a reference, because the vector may still move its elements
        // while it grows.
        piece->onPress([this, rang = etiquettes.size()] { drag(etiquettes.at(rang)); });
        etiquettes.push_back({piece, piece->position()});
    }
}

void GlisserDeposer::desactive() {
    for (const Etiquette& etiquette : etiquettes)
        etiquette.piece->disarm();
}

void GlisserDeposer::effaceLeReste() {
    for (const Etiquette& etiquette : etiquettes)
        if (std::ranges::none_of(emplacements, [&](const Piece& e) { return estSur(etiquette.piece, e); }))
            tweens.to(etiquette.piece, 0.2s).alpha(0);
}

// With three slots, label 2 on the first and label 1 on the last, the result is 2, 0, 1.
std::vector<int> GlisserDeposer::numeros() const {
    std::vector<int> places;
    for (const PieceRef& emplacement : emplacements) {
        const auto dessus = std::ranges::find_if(
            etiquettes, [&](const Etiquette& e) { return estSur(e.piece, emplacement); });
        places.push_back(dessus == etiquettes.end() ? 0 : static_cast<int>(dessus - etiquettes.begin()) + 1);
    }
    return places;
}

std::vector<std::string> GlisserDeposer::textes() const {
    std::vector<std::string> lus;
    for (const int numero : numeros())
        lus.push_back(numero == 0 ? "" : etiquettes.at(numero - 1).piece->field("val").text());
    return lus;
}

void GlisserDeposer::drag(const Etiquette& etiquette) {
    isDrop = true;
    // With `isDrop` just set, this hides the button for as long as the label is held.
    surveilleEtiquettes();
    if (aLaPrise)
        aLaPrise();
    // A label caught on its way home must stop moving by itself before it follows the pointer.
    tweens.cancel(etiquette.piece);
    etiquette.piece->bringToFront();
    stage.pointer.startDrag(etiquette.piece, limites, Pointer::Grip::Centre);
    for (const Touch fin : {Touch::Release, Touch::HoverOut})
        etiquette.piece->on(fin, [this, &etiquette] { stopdrag(etiquette); });
}

void GlisserDeposer::stopdrag(const Etiquette& etiquette) {
    // Both ends are disarmed together, so one drag is dropped once.
    etiquette.piece->disarm(Touch::Release).disarm(Touch::HoverOut);
    stage.pointer.stopDrag();
    checkPositions(etiquette);
}

void GlisserDeposer::checkPositions(const Etiquette& etiquette) {
    Piece& lachee = etiquette.piece;
    const auto atteint =
        std::ranges::find_if(emplacements, [&](const Piece& e) { return e.overlaps(lachee); });
    // A miss leaves `isDrop` set, so the button stays hidden even if the slots are full.
    if (atteint == emplacements.end())
        return renvoie(etiquette);

    isDrop = false;
    // Looked up before the label snaps into place. The label itself is left out, or putting it
    // back on its own slot would send it home.
    const auto occupant = std::ranges::find_if(etiquettes, [&](const Etiquette& autre) {
        return &autre != &etiquette && estSur(autre.piece, *atteint);
    });
    lachee.setPosition((*atteint)->position());
    if (occupant == etiquettes.end())
        surveilleEtiquettes();
    else
        renvoie(*occupant);
}

void GlisserDeposer::renvoie(const Etiquette& etiquette) {
    tweens.to(etiquette.piece, 0.3s).position(etiquette.depart).then([this] { surveilleEtiquettes(); });
}

void GlisserDeposer::surveilleEtiquettes() {
    const bool complet = !isDrop && std::ranges::count(numeros(), 0) == 0;
    // Nothing to do if the state has not changed; otherwise each call would restart the fade.
    if (complet == btValider->visible())
        return;
    tweens.set(btValider->setVisible(complet).setTouchable(false)).alpha(0);
    if (complet)
        tweens.to(btValider, 0.3s, Ease::BackOut).alpha(1).then([this] { btValider->setTouchable(true); });
}

} // namespace pof
