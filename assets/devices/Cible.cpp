/*
 * Draws the boards, their stand and the dart. The zones, colours and points of a board come from
 * zonesCible, so the picture follows that data. supportCible draws the stand, gives each board a
 * frame of the same piece and adds the dart as a child.
 */
#include "assets/devices/Cible.h"

#include "assets/kit/Kit.h"
#include "common/Cibles.h"

namespace pof {
namespace {

using namespace theme;

/// Zones come from the outside in, so each is a whole slice that the next ones cover in part.
Path forme(const ZoneCible& zone) {
    // Only the drawing grows, by 2 units, and the zone keeps its own radius. The white outline,
    // 1.5 wide, then falls wholly outside the nominal edge.
    const double rayon = zone.rayonMax == rayonCible ? rayonCible + 2 : zone.rayonMax;
    // A full turn is a plain disc, since a sector would also outline its straight sides.
    return zone.ouverture == 360 ? disc({}, rayon) : sector({}, rayon, zone.debut, zone.ouverture);
}

void points(Piece& p, const ZoneCible& zone, int valeur) {
    // The label goes halfway across the visible band: radii of 40 and 80 give 60. A zone that
    // starts at the centre has its label there. Rings carry theirs at the top, slices along their
    // middle angle.
    const double rayon = zone.rayonMin == 0 ? 0 : (zone.rayonMin + zone.rayonMax) / 2.0;
    const bool anneau = zone.ouverture == 360;
    const Point centre = Point::polar(rayon, anneau ? 0 : zone.debut + zone.ouverture / 2.0);
    kit::label(p, std::to_string(valeur), Rect::centred(44, 30, centre), bold(anneau ? 16 : 23, night));
}

void chevalet(Piece& p) {
    // Post and legs start at y 60, within the board's radius of 96, so their upper ends join it
    // without a gap.
    p.fillBlurred(ellipse(Rect::centred(170, 14, {0, 156})), night.withAlpha(0.25), 6);
    p.stroke(line({0, 60}, {0, 146}), wood.darker(0.35), 9);
    p.stroke(line({-52, 124}, {52, 124}), wood.darker(0.22), 8);
    for (const double cote : {-1.0, 1.0})
        p.stroke(line({34 * cote, 60}, {62 * cote, 153}), wood.darker(0.1), 11);
}

} // namespace

void dessineCible(Piece& p, int numero) {
    p.fill(disc({0, 3}, 96), night).fill(disc({}, 96), ink);
    for (int clou = 0; clou < 12; ++clou)
        p.fill(disc(Point::polar(90, 30 * clou + 15), 1.8), rule);
    for (const ZoneCible& zone : zonesCible(numero))
        p.fill(forme(zone), zone.couleur).stroke(forme(zone), blanc, 1.5);
    // A second pass, once the zones are painted, so that a later zone cannot cover the label of an
    // earlier one. A zone without points gets no label.
    for (const ZoneCible& zone : zonesCible(numero))
        if (zone.points)
            points(p, zone, *zone.points);
}

void dessineFlechette(Piece& p) {
    // Only the tip differs between flight and stuck, so it alone has frames; the rest of the dart
    // is drawn once.
    Piece& pointe = p.add("pointe");
    pointe.onFrames(1, [](Piece& f) { f.fill(outline("M0 -5 L1.3 9 L-1.3 9 Z"), softInk); });
    pointe.onFrames(2, [](Piece& f) {
        f.fill(outline("M0 0 L22 22 L33 25 L34 35 L24 36 L19 25 Z"), night.withAlpha(0.2));
        f.fill(disc({}, 3.4), blanc).fill(disc({}, 2.2), night).stroke(line({}, {0, 9}), night, 1.8);
    });
    const Path ailettes = outline("M0 24 L10 34 L10 44 L0 39 L-10 44 L-10 34 Z");
    // The fill covers the inner half of the stroke, which leaves a white rim 1.2 wide.
    p.stroke(ailettes, blanc, 2.4).fill(ailettes, violet);
    p.fill(outline("M0 24 L10 34 L10 44 L0 39 Z"), violet.darker(0.28));
    p.stroke(line({0, 18}, {0, 40}), night, 2.2);
    const Path corps = rectangle({-3, 7, 6, 15}, 3);
    p.fill(corps, linear({-3, 0}, {3, 0}, {rule, blanc, softInk})).stroke(corps, night, 0.9);
}

Piece& supportCible(Piece& parent, std::string name, Point centre, double echelle) {
    // The box takes in the board alone; the stand reaches below it.
    Piece& cible = parent.add(std::move(name), centre).setBox(Rect::centred(196, 196)).setScale(echelle);
    chevalet(cible);
    for (int numero = 1; numero <= nbCibles; ++numero)
        cible.onFrames(numero, [numero](Piece& p) { dessineCible(p, numero); });
    dessineFlechette(cible.add("flechette"));
    return cible;
}

} // namespace pof
