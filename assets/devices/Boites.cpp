/*
 * Draws the urn, the letter box, and the tokens and letter tiles that go in them. Both boxes come
 * from emptyBox, which puts one picture on each of two frames; the support functions differ in the
 * frame they start on. The origin is the corner of the item area, so the walls lie at negative
 * coordinates. Tokens are drawn blank and get their colour and label from markToken, while a tile
 * is complete once drawn.
 */
#include "assets/devices/Boites.h"

#include "assets/Families.h"
#include "assets/kit/Kit.h"
#include "common/PointsLettre.h"

namespace pof {
namespace {

using namespace theme;

constexpr Color darkWood = 0xB07C3E;
constexpr Color burntWood = 0x3B2410;

void glassUrn(Piece& box) {
    const Rect all = box.box();
    const Rect glass{all.x + 3, all.y + 8, all.w - 6, all.h - 10};
    // Angles count clockwise from the top: the first arc turns from the right side to the bottom,
    // the second from the bottom to the left side.
    const Path body = Path()
                          .moveTo({glass.x, glass.y})
                          .lineTo({glass.right(), glass.y})
                          .arc({glass.right() - 34, glass.bottom() - 34}, 34, 90, 90)
                          .arc({glass.x + 34, glass.bottom() - 34}, 34, 180, 90)
                          .close();
    box.fill(body, vertical(glass, {0xF7FCFF, 0xD9EEF9})).stroke(body, 0x7FAECB, 3.5);
    box.stroke(line({glass.x + 7, glass.y + 18}, {glass.x + 7, glass.y + 0.55 * glass.h}), blanc, 4);
    box.stroke(Path().arc({glass.right() - 34, glass.bottom() - 34}, 27, 100, 70), blanc, 4);

    // Drawn last to cover the top edge of the glass. With the item area starting at 0, the lid
    // runs from -14 to -1 and the glass begins at -6.
    const Rect lid{all.x, all.y, all.w, 13};
    box.fill(rectangle(lid, 6), vertical(lid, {0x4F84A6, 0x35607D}));
    box.fill(rectangle(Rect::centred(0.3 * lid.w, 4.5, lid.centre()), 2.25), night);
}

void letterBox(Piece& box) {
    const Rect all = box.box();
    // The top face stops 3 units short of the box, so the darker wood beneath shows as a thick
    // lower edge.
    const Rect top{all.x, all.y, all.w, all.h - 3};
    const Rect felt = all.grown(-9).moved({0, -1});
    box.fill(rectangle(all, 18), darkWood.darker(0.3));
    box.fill(rectangle(top, 18), vertical(top, {darkWood.lighter(0.2), darkWood}));
    box.fill(rectangle(felt, 10), 0x14504C);
    box.fill(rectangle({felt.x, felt.y + 4, felt.w, felt.h - 4}, 10), 0x1E6B64);
}

Piece& emptyBox(Piece& box, Size area, int frame) {
    // An area of 240 by 240 gives a box from -14 to 254 both ways. The two pictures take their
    // measures from this box, so it is set ahead of them.
    box.setBox(Rect{0, 0, area.w, area.h}.grown(paroiBoite)).setFrame(frame);
    return box.onFrames(frameUrne, glassUrn).onFrames(frameLettres, letterBox);
}

/// Each letter has a grain of its own.
void woodGrain(Piece& piece, char letter) {
    // The grain depends on the letter's code alone, so a letter looks the same whenever it is
    // drawn. For A, code 65, the first vein starts at -36 + 195 % 7 = -30 and bends by 65 % 11 - 5
    // = 5. Starts stay between -36 and 38, inside the face.
    for (int vein = 0; vein < 5; ++vein) {
        const double x = -36 + 17 * vein + (letter * (vein + 3)) % 7;
        const double bend = (letter + 5 * vein) % 11 - 5;
        piece.stroke(Path().moveTo({x, -43}).curveTo({x + bend, -15}, {x - bend, 10}, {x + bend / 3, 37}),
                     darkWood.withAlpha(0.17), vein % 2 == 0 ? 1.2 : 2.2);
    }
}

} // namespace

Piece& supportUrne(Piece& parent, std::string name, const Rect& area) {
    return emptyBox(parent.add(std::move(name), {area.x, area.y}), area.size(), frameUrne);
}

Piece& supportLettres(Piece& parent, std::string name, const Rect& area) {
    return emptyBox(parent.add(std::move(name), {area.x, area.y}), area.size(), frameLettres);
}

void centreBoite(Piece& boite, Point centre, double hauteur) {
    // The scale is set first because the next step uses it. A box around a 240 square has its
    // centre at (120, 120); scaled from 268 to 134 high, its origin goes 60 left of and 60 above
    // the given point.
    boite.scaleToHeight(hauteur);
    boite.setPosition(centre - boite.box().centre() * boite.scaleX());
}

void motif::token(Piece& piece) {
    piece.setBox(Rect::centred(100, 100));
    const Point face{0, -2};
    // The body is a child of its own, so that markToken can tint it and leave the shading alone.
    piece.add("fond").fill(disc(face, 48).add(disc({0, 2}, 48)), rule);

    // A crescent: one arc follows the lower disc from 88 to 272 degrees by way of the bottom, the
    // other returns along the face from 268 to 92. It shades the rim that shows beneath the face.
    const Path edge = Path().arc({0, 2}, 48, 88, 184).arc(face, 48, 268, -176).close();
    piece.fill(edge, night.withAlpha(0.35));
    piece.stroke(disc(face, 47.2), night.withAlpha(0.2), 1.6);
    piece.stroke(disc(face + Point{0, 1.2}, 37), blanc.withAlpha(0.4), 2);
    piece.stroke(disc(face, 37), night.withAlpha(0.2), 2);
    piece.stroke(Path().arc(face, 42.3, 292, 46), blanc.withAlpha(0.75), 3.6);
    piece.fill(disc(face + Point::polar(42.3, 349), 1.9), blanc.withAlpha(0.75));

    piece.add("pastille", face).fill(disc({}, 30), blanc).setVisible(false);
    piece.addText("val", Rect::centred(56, 50, face), bold(42));
}

Piece& motif::markToken(Piece& token, const std::string& label, Color color) {
    token["fond"].setTint(onDevice(color));
    // The disc follows the label on each call, so a token that loses its label loses the disc too.
    token["pastille"].setVisible(!label.empty());
    token.field("val").setText(label);
    return token;
}

void motif::tile(Piece& piece, char letter) {
    piece.setBox(Rect::centred(100, 100));
    const Rect face{-48, -48, 96, 90};
    piece.fill(rectangle({-49, -49, 98, 99}, 13), darkWood);
    piece.fill(rectangle(face, 12), linear({-48, -48}, {48, 42}, {wood.lighter(0.5), wood}));
    woodGrain(piece, letter);
    piece.stroke(outline("M-44 20 L-44 -35 Q-44 -44 -35 -44 L20 -44"), blanc.withAlpha(0.55), 2);

    const int points = pointsLettre(letter);
    // Points of 10 or more take two digits in the corner, so the letter moves from -9 to -14 to
    // make room. W is wide and gets a smaller size.
    kit::label(piece, {letter}, Rect::centred(66, 70, {points < 10 ? -9.0 : -14.0, -12}),
               bold(letter == 'W' ? 54 : 62, burntWood));
    kit::label(piece, std::to_string(points), {6, 11, 38, 30}, bold(29, burntWood).right());
}

void addBoites(Assets& assets) {
    assets.add("Container", [](Piece& box) { emptyBox(box, {240, 240}, frameUrne); });
    assets.add("Jeton", motif::token);
    // The loop counts on consecutive codes from A to Z. The letter is captured by value, since the
    // builder runs after the loop has ended.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        assets.add(std::string("Let") + letter, [letter](Piece& piece) { motif::tile(piece, letter); });
}

} // namespace pof
