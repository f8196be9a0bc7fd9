/*
 * Draws the cards of the 32-card deck and the things that show them: hands of face-down cards, a
 * fanned button and a view of the whole deck. cardFace and cardBack draw about the centre of the
 * card at its natural size, and the piece that holds them places, turns and scales the result. The
 * six-card hand and the button use one builder both as an asset and as a support, so the two forms
 * stay alike.
 */
#include "assets/devices/Cartes.h"

#include "assets/Families.h"
#include "assets/devices/Figures.h"
#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"

namespace pof {
namespace {

using namespace theme;
using motif::cardSize;

constexpr Rect cardRect = Rect::centred(cardSize.w, cardSize.h);
constexpr Color felt = 0x1E6B64;

void blankCard(Piece& piece) {
    piece.fill(rectangle(cardRect, 8), 0x8FA6B6).fill(rectangle(cardRect.grown(-1), 7), blanc);
}

// Two outer columns hold six pips up to the eight and eight pips beyond it; the middle column adds
// the rest. A seven is 6 + 1, a nine 8 + 1. cardFace deals with figures and aces before it calls
// this, so the default case is the ten, 8 + 2.
std::vector<Point> pipPlaces(Rang rang) {
    std::vector<Point> places;
    const auto add = [&places](std::initializer_list<double> columns, std::initializer_list<double> rows) {
        for (const double x : columns)
            for (const double y : rows)
                places.push_back({x, y});
    };
    if (rang <= Rang::Huit)
        add({-16, 16}, {-44, 0, 44});
    else
        add({-16, 16}, {-45, -15, 15, 45});
    switch (rang) {
    case Rang::Sept: add({0}, {-22}); break;
    case Rang::Huit: add({0}, {-22, 22}); break;
    case Rang::Neuf: add({0}, {0}); break;
    default: add({0}, {-30, 30}); break;
    }
    return places;
}

// Pips below the middle are turned upside down, those on the middle line stay upright. A corner
// sign is first placed at the top left, then turned about the card's centre, so (-36.5, -34) also
// gives (36.5, 34).
void cardFace(Piece& piece, CodeCarte carte) {
    const Path sign = motif::suit(carte.enseigne);
    const Color color = motif::suitColor(carte.enseigne);
    blankCard(piece.setBox(cardRect));
    if (carte.estFigure())
        motif::courtFigure(piece, carte);
    else if (carte.rang == Rang::As)
        piece.fill(sign.placed({}, 0.54), color);
    else
        for (const Point place : pipPlaces(carte.rang))
            piece.fill(sign.placed(place, carte.rang <= Rang::Huit ? 0.21 : 0.18, place.y > 0 ? 180 : 0),
                       color);

    // The signs in the corners of a number card are small, so that nobody counts them among its pips.
    for (const double turn : {0.0, 180.0})
        piece.fill(sign.placed({-36.5, -34}, carte.rang <= Rang::Dix ? 0.12 : 0.17).placed({}, 1, turn),
                   color);
    // The index is text, so a child piece at the card's centre does the turning that the path did
    // for the sign. The ten has two characters and gets a smaller size.
    for (const double turn : {0.0, 180.0})
        kit::label(piece.add().setRotation(turn), std::string(carte.indice()),
                   Rect::centred(26, 26, {-36.5, -56}), bold(carte.rang == Rang::Dix ? 17.5 : 23, color));
}

// Lays out two rows of slots that touch the edges of the given size. For six cards at 1.03, a card
// is 103 wide and the pitch is (340 - 103) / 2 = 118.5, so the columns stand at -118.5, 0 and
// 118.5. It needs at least two columns, since the pitch divides by columns - 1.
void hand(Piece& piece, int columns, Size size, double scale) {
    piece.setBox(Rect::centred(size.w, size.h));
    const Size card = cardSize * scale;
    const double pitch = (size.w - card.w) / (columns - 1);
    for (int i = 0; i < 2 * columns; ++i) {
        const Point place{(card.w - size.w) / 2 + i % columns * pitch,
                          (i < columns ? -0.5 : 0.5) * (size.h - card.h)};
        Piece& slot = piece.add(numerote("carte", i + 1), place).setBox(cardRect).setScale(scale);
        motif::cardBack(slot.add("dos"));
    }
}

void sixCards(Piece& piece) {
    hand(piece, 3, {340, 298}, 1.03);
}

void deckButton(Piece& button) {
    button.setBox(Rect::centred(80, 80));
    const Point middle = kit::keycap(button, button.box(), felt, 16).centre();
    // The cards turn about a point 42 below the middle of the key. At 0 degrees the card's centre
    // is 43 above that point, so 1 above the middle.
    const auto fanned = [&](double turn) -> Piece& {
        Piece& card = button.add({}, middle + Point{0, 42} + Point::polar(43, turn));
        return card.setRotation(turn).setScale(0.34);
    };
    // The order sets the overlap: the back lies underneath and the card on the right comes out on
    // top.
    motif::cardBack(fanned(-19));
    cardFace(fanned(0), "PR");
    cardFace(fanned(19), "CA");
}

void wholeDeck(Piece& view) {
    constexpr Size pitch{cardSize.w + 8, cardSize.h + 8};
    // The pitch is 108 by 148, so the view measures 900 by 670.
    view.setBox(Rect::centred(8 * pitch.w + 36, 4 * pitch.h + 78));
    const Rect all = view.box();
    view.fill(rectangle(all, 24), 0xB07C3E).fill(rectangle(all.grown(-7), 18), felt);
    kit::label(view, "Le jeu de 32 cartes", {all.x, all.y + 12, all.w, 44}, bold(30, blanc));
    for (const CodeCarte& carte : jeuDe32()) {
        // Columns count from the seven, so its centre is at -3.5 * 108 = -378. Rows take the
        // suit's number, 0 to 3, and sit 21 lower than centred: the first one begins at -275, just
        // under the title, which ends at -279.
        const int column = static_cast<int>(carte.rang) - static_cast<int>(Rang::Sept);
        motif::card(view, carte,
                    {(column - 3.5) * pitch.w, 21 + (static_cast<int>(carte.enseigne) - 1.5) * pitch.h});
    }
}

} // namespace

Piece& motif::card(Piece& parent, CodeCarte carte, Point centre, double scale) {
    Piece& picture = parent.add(carte.code(), centre).setScale(scale);
    cardFace(picture, carte);
    return picture;
}

void motif::cardBack(Piece& piece) {
    constexpr Color ground = 0x4B4BB0;
    blankCard(piece);
    piece.fill(rectangle(cardRect.grown(-6), 4), ground);
    // The parity test keeps every second cell, which staggers the rows. The lozenges reach 37
    // across and 57.6 down, so they stay inside the white line at 40.5 and 60.5.
    Path lozenges;
    for (int row = -6; row <= 6; ++row)
        for (int column = -4; column <= 4; ++column)
            if ((row + column) % 2 == 0)
                lozenges.add(outline("M0 -6 L5 0 L0 6 L-5 0 Z").placed({8.0 * column, 8.6 * row}));
    piece.fill(lozenges, ground.lighter(0.25));
    piece.stroke(rectangle(cardRect.grown(-9.5), 2), blanc.withAlpha(0.8), 1);
    piece.fill(disc({}, 22), ground)
        .stroke(disc({}, 20), jaune, 2)
        .fill(kit::starOutline({0, 0.5}, 14), jaune);
}

Piece& supportCartes(Piece& parent, std::string name, Point centre, double width) {
    Piece& piece = parent.add(std::move(name), centre);
    sixCards(piece);
    // Scaling waits until the builder has set the box that it is measured against: a width of 170
    // gives half of the natural 340.
    return piece.scaleToWidth(width);
}

Piece& supportBtCartes(Piece& parent, std::string name, Point centre, double side) {
    Piece& button = parent.add(std::move(name), centre);
    deckButton(button);
    return button.scaleToWidth(side);
}

void addCartes(Assets& assets) {
    for (const CodeCarte& carte : jeuDe32())
        assets.add(carte.code(), [carte](Piece& piece) {
            // This asset has its origin at the corner while cardFace draws about the centre, so
            // the face goes in a child placed at (50, 70).
            piece.setBox({0, 0, cardSize.w, cardSize.h});
            cardFace(piece.add({}, piece.box().centre()), carte);
        });
    assets.add("Cartes4", [](Piece& piece) { hand(piece, 2, {280, 373.65}, 1.29); });
    assets.add("Cartes6", sixCards);
    assets.add("BtCartes12", deckButton);
    assets.add("JeuDe32", wholeDeck);
}

} // namespace pof
