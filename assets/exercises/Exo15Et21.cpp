// The two series on outcomes: a statement on top, the device on the left and the answer on the right.

#include "assets/Families.h"
#include "assets/devices/Boites.h"
#include "assets/devices/Cartes.h"
#include "assets/devices/Des.h"
#include "assets/devices/Roue.h"
#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;

/// The card stops short of both places of the validate button, under it and on its right.
void carteQuestion(Piece& p) {
    kit::panel(p, p.setBox({-470, -275, 940, 443}).box());
}

/// A correction's card keeps a gap between itself and the shrunk question above it.
constexpr Rect boiteCorrection = Rect::centred(980, 176);
// The box starts at -88 and the card at -76: the gap is the 12 left on top, and both end at 88.
constexpr Rect carteCorrection{-490, -76, 980, 164};

void boutonValider(Piece& p, const Rect& touche) {
    const Rect face = kit::keycap(p, touche, vert, 22);
    // The sign and the word are placed from the face that keycap returns, not from `touche`, so
    // they stay on the face if the key's shape changes.
    kit::icon(p, kit::Icon::Tick, {face.centre().x, face.centre().y - 17}, 40, textOn(vert));
    kit::label(p, "Valider", Rect::centred(face.w, 34, face.centre() + Point{0, 26}), bold(25, textOn(vert)));
}

// Exercise 15

constexpr Rect table15{-454, -172, 474, 324};

/// Frames: 1 plain, 2 right, 3 wrong.
void boutonNombre(Piece& parent, int position) {
    // All the buttons start hidden at the same point. `position` only goes into the name, so each
    // has to be moved and shown before it can be told from the others.
    Piece& p =
        parent.add(numerote("nb", position), {0, 109.2}).setBox(Rect::centred(75, 75)).setVisible(false);
    const Rect face{-37.5, -37.5, 75, 69};
    p.add("fond").fill(rectangle(p.box(), 16), bleu);
    // Mirroring leaves the face where it is, as it is symmetrical about x = 0, but reverses the
    // direction of its outline. It therefore cuts a hole in the full square, and only a shaded
    // edge 6 high (75 - 69) is left at the bottom. A face that is off centre would break this.
    p.fill(rectangle(p.box(), 16).add(rectangle(face, 16).mapped({-1, 0, 0, 1, 0, 0})), night.withAlpha(0.3));
    p.fill(disc(face.centre(), 28), night);
    p.addText("val", face, bold(36, blanc));
    for (const bool juste : {true, false})
        p.onFrames(juste ? 2 : 3, [=](Piece& b) { kit::verdictBadge(b, {0, -62}, 38, juste); });
}

/// The holders of six items, in two rows. Frame n centres the first n.
void supports(Piece& parent, const std::string& nom, Size pas, double echelle) {
    Piece& objets = parent.add("objets", table15.centre());
    // These frames belong to "objets" and count the items on display; they are separate from the
    // question's frames, which choose the kind of item.
    for (int nombre = 4; nombre <= 6; ++nombre)
        objets.onFrames(nombre, [=](Piece& p) {
            // The upper row takes the odd item. With 5 items, 3 go above and 2 below; the lower
            // row's `milieu` is 0.5, so its items stand half a step to each side of the centre.
            const int parLigne = (nombre + 1) / 2;
            for (int i = 0; i < nombre; ++i) {
                const bool enHaut = i < parLigne;
                const double milieu = ((enHaut ? parLigne : nombre - parLigne) - 1) / 2.0;
                p.add(numerote(nom, i), {(i % parLigne - milieu) * pas.w, (enHaut ? -0.5 : 0.5) * pas.h})
                    .setScale(echelle);
            }
        });
}

void exo15(Piece& p) {
    carteQuestion(p);
    // Frames 3 to 7 share this layer, and the calls that follow add the device of each frame.
    // Frames 1 and 2 get nothing but the card here.
    p.onFrames(Frames::range(3, 7), [](Piece& q) {
        kit::well(q, table15);
        q.addText("evt", {-450, -266, 900, 86}, text(30));
        kit::well(q, {36, -172, 418, 186}, vert.lighter(0.82));
        kit::label(q, "Combien d'issues cette expérience a-t-elle ?", {56, -162, 378, 166},
                   bold(34, deep(vert)));
        for (int position = 0; position < 5; ++position)
            boutonNombre(q, position);
    });
    p.onFrames(3, [](Piece& q) { supportRoue(q, "roue", table15.centre(), 312); });
    p.onFrames({4, 5}, [](Piece& q) { supports(q, "j", {142, 142}, 1.2); });
    p.onFrames(6, [](Piece& q) { supports(q, "c", {128, 156}, 1.05); });
    p.onFrames(7, [](Piece& q) {
        // The button is raised by 44 to make room for the hint, whose box starts 68 below the
        // table's centre.
        supportBtCartes(q, "btCartes", table15.centre() - Point{0, 44}, 190);
        q.addText("consigne", Rect::centred(330, 76, table15.centre() + Point{0, 106}), text(28, softInk),
                  consigneBtCartes);
    });
}

void rep15(Piece& p) {
    p.setBox(boiteCorrection);
    for (const bool juste : {true, false})
        p.onFrames(juste ? 1 : 2, [=](Piece& c) {
            // correctionCard returns the area left for words. The title takes its first 42 units
            // and the explanation gets the rest.
            const Rect zone = kit::correctionCard(c, carteCorrection, juste, 20);
            kit::verdictTitle(c, {zone.x, zone.y + 2, zone.w, 40}, juste, 28);
            c.addText("val", {zone.x, zone.y + 42, zone.w, zone.h - 42}, text(26));
        });
}

// Exercise 21

constexpr Rect table21{-454, -190, 374, 342};
constexpr Rect tableau21{-68, -190, 522, 342};

/// What a correction says of a tick box, in the order of the box's frames from 2.
enum class Marque { Juste = 2, EnTrop, Oubliee };

void marque(Piece& p, Point centre, double diametre, Marque sorte) {
    if (sorte != Marque::Oubliee)
        return kit::verdictBadge(p, centre, diametre, sorte == Marque::Juste);
    // A forgotten outcome is neither right nor wrong, so it has its own sign. disc takes a radius,
    // hence the half: a diameter of 36 gives a disc of 18 and a plus of about 20.
    p.fill(disc(centre, diametre / 2), violet);
    kit::icon(p, kit::Icon::Plus, centre, 0.56 * diametre, blanc);
}

void cases(Piece& p) {
    kit::tickSheet(p, tableau21, 44);
    kit::label(p, "Coche les issues qui le réalisent.",
               {tableau21.x + 14, tableau21.y + 2, tableau21.w - 28, 42}, text(28, blanc).left());
    // Six rows, 48 apart, run from -118 to 122. The last ends at 146, just inside the sheet's
    // lower edge at 152. They start hidden, so a question with fewer outcomes can leave some
    // unused.
    for (int rang = 0; rang < 6; ++rang) {
        Piece& box =
            kit::tickBox(p, numerote("c", rang + 1), {tableau21.x + 32, tableau21.y + 72 + 48 * rang},
                         {tableau21.w - 16, 48}, 28)
                .setVisible(false);
        // The enum's value is the frame number itself: 2, 3 and 4. Frame 1 gets no mark, so
        // changing the enum's order or start also changes the frames.
        for (const Marque sorte : {Marque::Juste, Marque::EnTrop, Marque::Oubliee})
            box.onFrames(static_cast<int>(sorte), [=](Piece& b) {
                marque(b, {b.box().right() - 24, 0}, 36, sorte);
            });
    }
}

/// Returns the middle of the room left for the device above its hint.
Point tableDeJeu(Piece& p, const std::string& consigne) {
    // Adds the hint as well as giving the point, so call it once for each frame. The hint takes up
    // 110 to 148, and the point returned is (-267, -38).
    p.addText("consigne", {table21.x, table21.bottom() - 42, table21.w, 38}, text(28, softInk), consigne);
    return table21.centre() - Point{0, 19};
}

void exo21(Piece& p) {
    carteQuestion(p);
    // Frames 2 to 6 share the event band, the sheet and its boxes. Each later call adds the hint
    // and the device of one frame.
    p.onFrames(Frames::range(2, 6), [](Piece& q) {
        kit::well(q, table21);
        kit::well(q, {-454, -261, 908, 59}, violet.lighter(0.87));
        // The dark label covers the left end of the pale band up to -280, and the event's text
        // starts at -278.
        kit::well(q, {-454, -261, 174, 59}, violet);
        kit::label(q, "Événement", {-454, -261, 174, 59}, bold(28, blanc));
        q.addText("evt", {-278, -261, 724, 59}, bold(30, deep(violet)));
        cases(q);
    });
    p.onFrames(2, [](Piece& q) {
        // The die is set 32 lower than the point that the other devices use.
        supportDe(q, "cible", tableDeJeu(q, "Touche pour lancer.") + Point{0, 32}, 122);
    });
    p.onFrames(3, [](Piece& q) { supportRoue(q, "roue", tableDeJeu(q, "Touche pour faire tourner."), 292); });
    p.onFrames(4, [](Piece& q) {
        centreBoite(supportLettres(q, "lettres", {0, 0, 200, 200}), tableDeJeu(q, "Touche pour piocher."),
                    278);
    });
    p.onFrames(5, [](Piece& q) {
        centreBoite(supportUrne(q, "urne", {0, 0, 260, 206}), tableDeJeu(q, "Touche pour piocher."), 278);
    });
    p.onFrames(6, [](Piece& q) { supportCartes(q, "cartes", tableDeJeu(q, "Touche pour piocher."), 324); });
}

void legende(Piece& p, const Rect& zone, Marque sorte, const std::string& sens) {
    // Uses the same function and diameter as the tick boxes, so the key shows exactly the marks on
    // the sheet. The mark fills the first 36 units and the words start at 46.
    marque(p, {zone.x + 18, zone.centre().y}, 36, sorte);
    kit::label(p, sens, {zone.x + 46, zone.y, zone.w - 46, zone.h}, text(25).left());
}

void rep21(Piece& p) {
    p.setBox(boiteCorrection);
    // Frame 1 has a title and one sentence. Frame 2 needs no title: it explains the three marks,
    // and says that both green and violet outcomes belong to the event.
    p.onFrames(1, [](Piece& c) {
        const Rect zone = kit::correctionCard(c, carteCorrection, true, 20);
        kit::verdictTitle(c, {zone.x, zone.y + 10, zone.w, 50}, true, 34);
        kit::label(c, "Tu as trouvé toutes les issues qui réalisent l'événement.",
                   {zone.x, zone.y + 62, zone.w, 48}, text(26));
    });
    p.onFrames(2, [](Piece& c) {
        const Rect zone = kit::correctionCard(c, carteCorrection, false, 20);
        kit::label(c, "Les issues en vert ou en violet réalisent l'événement.",
                   {zone.x, zone.y + 10, zone.w, 50}, bold(28));
        legende(c, {zone.x + 30, zone.y + 62, 250, 48}, Marque::Juste, "bien cochée");
        legende(c, {zone.x + 280, zone.y + 62, 250, 48}, Marque::Oubliee, "oubliée");
        legende(c, {zone.x + 490, zone.y + 62, 300, 48}, Marque::EnTrop, "cochée en trop");
    });
}

} // namespace

void addExo15Et21(Assets& assets) {
    // Both buttons are 117.1 by 123, and are drawn clear of the card.
    assets.add("BtValider", [](Piece& p) {
        // The key starts at -45 in a box that starts at -61.5, so it is 16.5 shorter than the box
        // and rests on its lower edge.
        boutonValider(p.setBox({-58.55, -61.5, 117.1, 123}), {-58.55, -45, 117.1, 106.5});
    });
    // Here the key fills the whole box, and the origin lies 4 inside the left edge instead of at
    // the middle.
    assets.add("BtValiderXL", [](Piece& p) { boutonValider(p, p.setBox({-4, -61.5, 117.1, 123}).box()); });
    assets.add("Exo15", exo15);
    assets.add("Rep15", rep15);
    assets.add("Exo21", exo21);
    assets.add("Rep21", rep21);
}

} // namespace pof
