/*
 * Holds the shared drawing vocabulary: cards, keys, buttons, tick boxes, fractions, stars and
 * verdicts. Larger parts are stacked from smaller ones: `button` draws a `buttonFace`, which
 * passes the face returned by `keycap` to `buttonContent`, and `bravoCard` writes in the area
 * returned by `correctionCard`. Such returned rectangles are how a caller learns where it may draw
 * next. Changing a proportion low in the stack therefore moves everything built on it.
 */
#include "assets/kit/Kit.h"

#include <algorithm>

namespace pof::kit {

using namespace theme;

void panel(Piece& piece, const Rect& rect, Color color, double radius) {
    // The last rectangle lies wholly under the card. A rounded corner cuts in by about 0.293 of
    // its radius along the diagonal, so 0.3 of it plus 1 clears the corners: 8.2 for a radius of
    // 24.
    piece.fillBlurred(rectangle(rect.moved({0, 5}), radius), ink.withAlpha(0.2), 12,
                      rect.grown(-0.3 * radius - 1));
    piece.fill(rectangle(rect, radius), color);
}

void board(Piece& piece, const Rect& rect, double radius) {
    piece.fill(rectangle(rect, radius), night);
}

void well(Piece& piece, const Rect& rect, Color color, double radius) {
    piece.fill(rectangle(rect, radius), color);
}

TextField& label(Piece& piece, std::string text, const Rect& area, const TextStyle& style) {
    return piece.addText({}, area, style, std::move(text));
}

Rect keycap(Piece& piece, const Rect& rect, Color color, double radius) {
    // A key 64 high gets an edge of 5.44. Below about 47 the edge stays at 4, and above about 118
    // at 10.
    const double edge = std::clamp(rect.h * 0.085, 4.0, 10.0);
    const Rect face{rect.x, rect.y, rect.w, rect.h - edge};
    const bool pale = contrast(color, blanc) < 1.3;
    // A coloured key shows its darker body only below the face, since the body starts lower by
    // `edge`. On a pale key that would leave the other sides lost on white, so the body fills the
    // whole rectangle and the face shrinks by 1.5 to show a rim all round.
    piece.fill(rectangle(pale ? rect : Rect{rect.x, rect.y + edge, rect.w, face.h}, radius),
               pale ? color.mixed(softInk, 0.35) : color.darker(0.26));
    piece.fill(rectangle(pale ? face.grown(-1.5) : face, radius - (pale ? 1.5 : 0)), color);
    // The full face is returned, even for a pale key whose painted face is 1.5 smaller on each
    // side.
    return face;
}

void buttonFace(Piece& piece, const Rect& rect, Color color, const std::string& text, Icon sign) {
    buttonContent(piece, keycap(piece, rect, color, std::min(0.3 * rect.h, 22.0)), color, text, sign);
}

void buttonContent(Piece& piece, const Rect& face, Color color, const std::string& text, Icon sign) {
    const Color content = textOn(color);
    if (text.empty())
        return icon(piece, sign, face.centre(), 0.52 * std::min(face.w, face.h), content);

    const double iconSize = 0.42 * face.h;
    // 1.4 times the icon's size: the icon itself, then a gap of 0.4 of it before the word.
    const double iconRoom = sign == Icon::None ? 0 : 1.4 * iconSize;
    const Rect area{face.x + 10 + iconRoom, face.y, face.w - 20 - iconRoom, face.h};
    // The word has to be laid out first, because the icon is placed from the measured start of its
    // text. With centred text, icon and word are then centred together on the face.
    const TextField& word = label(piece, text, area, bold(0.44 * face.h, content));
    icon(piece, sign, {area.x + word.textBox().x - iconRoom + iconSize / 2, face.centre().y}, iconSize,
         content);
}

Piece& button(Piece& parent, std::string name, const Rect& rect, Color color, const std::string& text,
              Icon sign) {
    // The origin is the centre of the button, so a later `setPosition` takes a centre, as
    // `activite` does with `page.suite`.
    Piece& piece = parent.add(std::move(name), rect.centre()).setBox(Rect::centred(rect.w, rect.h));
    buttonFace(piece, piece.box(), color, text, sign);
    return piece;
}

void chosenOnFrames(Piece& row, const std::string& racine, int count) {
    for (int chosen = 1; chosen <= count; ++chosen)
        row.onFrames(chosen, [=](Piece& r) {
            // Every option is set on each frame, not just the chosen one, so the result is the
            // same whichever frame came before. The children must already exist under their
            // numbered names.
            for (int option = 1; option <= count; ++option)
                r[numerote(racine, option)].setFrame(option == chosen ? 2 : 1);
        });
}

Piece& validateButton(Piece& parent, std::string name, const Rect& rect) {
    return button(parent, std::move(name), rect, vert, "Valider", Icon::Tick);
}

void tickSheet(Piece& piece, const Rect& rect, double headingHeight) {
    well(piece, rect, ink, 18);
    // The radius loses the same 2.5 as the rectangle, which leaves an even ink rim round the
    // white.
    well(piece, Rect{rect.x, rect.y + headingHeight, rect.w, rect.h - headingHeight}.grown(-2.5), blanc,
         15.5);
}

Piece& tickBox(Piece& parent, std::string name, Point position, Size size, double fontSize) {
    // The box starts 24 to the left of the origin, so 6 before the square of 36, and makes the
    // whole line count, label included.
    Piece& box = parent.add(std::move(name), position).setBox({-24, -size.h / 2, size.w, size.h});
    box.add("plaque").setAlpha(0).fill(rectangle(box.box().grown(-1.5), 11), night);
    box.fill(rectangle(Rect::centred(36, 36), 9), softInk);
    box.add("fond").fill(rectangle(Rect::centred(32, 32), 7), 0xE6E6E6);
    // The tick and `plaque` are hidden by their alpha, not by `setVisible`, so showing them means
    // raising the alpha.
    Piece& tick = box.add("coche").setBox(Rect::centred(23.7, 18)).setAlpha(0);
    icon(tick, Icon::Tick, {}, 23, night);
    box.addText("val", {30, -size.h / 2, size.w - 58, size.h}, bold(fontSize).left());
    return box;
}

double fraction(Piece& piece, const std::string& numerator, const std::string& denominator, Point centre,
                const TextStyle& style) {
    const auto term = [&](const std::string& text, double y) {
        // The width of 1 is provisional: the field is fitted to its text, then centred on
        // `centre.x` from its real width.
        TextField& field =
            label(piece, text, {0, y, 1, style.size}, style.aligned(Align::Centre)).sizeToText();
        field.setX(centre.x - field.width() / 2);
        return field.width();
    };
    // The wider term sets the bar, which passes it by 0.15 of the type size on each side. At size
    // 26 the terms end and start 2.6 from the centre, and the bar, 2.34 thick, fits between them.
    const double width = 0.3 * style.size + std::max(term(numerator, centre.y - 1.1 * style.size),
                                                     term(denominator, centre.y + 0.1 * style.size));
    piece.stroke(line(centre - Point{width / 2, 0}, centre + Point{width / 2, 0}), style.color,
                 0.09 * style.size);
    return width;
}

Path starOutline(Point centre, double radius) {
    Path path;
    // Ten corners 36 degrees apart, in turn at the full radius and at half of it, make five
    // points.
    for (int corner = 0; corner < 10; ++corner)
        path.lineTo(centre + Point::polar(corner % 2 == 0 ? radius : 0.5 * radius, 36 * corner));
    return path.close();
}

Piece& stars(Piece& parent, std::string name, Point centre, int count, double size, double pitch) {
    Piece& row = parent.add(std::move(name), centre);
    // Dividing by 2.0 keeps the half for even counts. Five stars with a pitch of 54 stand at -108,
    // -54, 0, 54 and 108; four stand at -81, -27, 27 and 81.
    const auto place = [&](int star) { return Point{(star - (count + 1) / 2.0) * pitch, 0}; };
    // A star reaches less far below its centre than above it, so it is lowered by 0.04 of its size
    // to sit in the middle of its box.
    const Path shape = starOutline({0, 0.04 * size}, 0.46 * size);
    for (int star = 1; star <= count; ++star)
        row.fill(shape.placed(place(star), 0.92), rule)
            .stroke(shape.placed(place(star), 0.92), rule, 0.08 * size);
    for (int star = 1; star <= count; ++star) {
        // Each gold star has its own origin at its place, so scaling it leaves it centred on the
        // grey one.
        Piece& gold = row.add(numerote("s", star), place(star)).setBox(Rect::centred(size, size));
        gold.stroke(shape, 0xE09A00, 0.12 * size).fill(shape, vertical(gold.box(), {0xFFE27A, jaune}));
    }
    return row;
}

void verdictBadge(Piece& piece, Point centre, double diameter, bool right) {
    piece.fill(disc(centre, diameter / 2), right ? vert.darker(0.12) : rouge);
    icon(piece, right ? Icon::Tick : Icon::Cross, centre, 0.56 * diameter, blanc);
}

void verdictFrame(Piece& piece, const Rect& rect, bool right) {
    const Color color = right ? vert : rouge;
    panel(piece, rect, color, 22);
    well(piece, rect.grown(-3), color.lighter(0.9), 19);
}

Rect correctionCard(Piece& piece, const Rect& rect, bool right, double hintSize) {
    verdictFrame(piece, rect, right);
    const double badge = std::min(0.55 * rect.h, 72.0);
    verdictBadge(piece, {rect.x + 20 + badge / 2, rect.centre().y}, badge, right);
    const double hintRoom = hintSize + 12;
    // For a card 100 high and hints of 18, the badge is 55, the text gets 100 - 30 - 10 = 60, and
    // the hint takes the 24 below it, with 8 left at the bottom. The card must be higher than
    // `hintSize + 22`, or no height is left for the text.
    const Rect text{rect.x + badge + 36, rect.y + 8, rect.w - badge - 56, rect.h - hintRoom - 10};
    tapHint(piece, {text.x, text.bottom(), text.w, hintRoom - 6}, hintSize);
    return text;
}

void verdictTitle(Piece& piece, const Rect& area, bool right, double size) {
    label(piece, right ? "Bravo, c'est juste !" : "Ce n'est pas la bonne réponse.", area,
          bold(size, deep(right ? vert : rouge)));
}

void bravoCard(Piece& piece, const Rect& rect, double hintSize) {
    // The inner call draws the card before the title is written on it.
    verdictTitle(piece, correctionCard(piece, rect, true, hintSize), true, 1.85 * hintSize);
}

void tapHint(Piece& piece, const Rect& area, double size) {
    label(piece, "Touche l'écran pour continuer.", area, text(size, softInk));
}

} // namespace pof::kit
