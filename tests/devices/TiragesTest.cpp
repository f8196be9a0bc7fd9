/*
 * Draws tokens, tiles and cards on a bare stage and checks layout, fairness, and what happens when
 * a draw is interrupted. A drawn token or tile is recognised as the only one left fully opaque,
 * and a drawn card as the only one face up. A first press draws and the next one puts things back,
 * so the fairness loops always make both presses and wait for the movement to end. The last test
 * covers a button that shows the deck while it is held.
 */
#include "assets/devices/Boites.h"
#include "assets/devices/Cartes.h"
#include "devices/BoiteTirage.h"
#include "devices/Cartes.h"
#include "devices/Melange.h"
#include "devices/VueDuJeu.h"
#include "tests/support/BarePlateau.h"

namespace pof::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Names = std::vector<std::string>;

class Box : public BarePlateau {
protected:
    int setUrn(std::size_t count, PremierTirage first = PremierTirage::AuToucher) {
        return boite.setUrne(box, Names(count, "7"), std::vector(count, rouge), first);
    }
    // An item can be dimmed through its own opacity or through that of a part, so both are looked
    // at.
    Names opaque() const {
        Names names;
        for (const Piece* item : enfantsNumerotes(box, "jeton"))
            if (item->alpha() == 1 &&
                std::ranges::none_of(item->children(), [](const auto& part) { return part->alpha() < 1; }))
                names.push_back(item->name());
        return names;
    }
    /// Draws an item and puts it back.
    std::string drawn() {
        tap(box);
        wait(1.1s, 0.1s);
        // Read before the second press, which makes every item opaque again.
        const Names names = opaque();
        tap(box);
        wait(0.3s, 0.1s);
        // Any other number of opaque items comes back as an outcome of its own, not as the name of
        // a token.
        return names.size() == 1 ? names.front() : "no single item";
    }

    Piece& box = supportUrne(stage.root(), "box", {50, 50, 260, 200});
    BoiteTirage boite{plateau};
};

TEST_F(Box, LaysItsItemsOut) {
    // `last` is the centre of the last item. Four tokens in a box of 260 by 200 make two columns
    // of 130 and two rows of 100, so the last centre is at 1.5 * 130 = 195 and 1.5 * 100 = 150.
    // The row is the tighter limit and gives the side: 94 / 1.3, about 72.3.
    struct Case {
        bool urn;
        std::size_t count;
        double side;
        Point last;
    };
    // Tokens leave room to grow by 1.3 when drawn: 94 % of a column or of a row.
    for (const Case& c : {Case{true, 4, 0.94 * 100 / 1.3, {195, 150}}, Case{true, 6, 60, {650.0 / 3, 150}},
                          Case{true, 7, 0.94 * 60 / 1.3, {130.0 / 3, 160}}, Case{false, 8, 78, {130, 166}},
                          Case{false, 3, 111.8, {65, 150}}}) {
        c.urn ? setUrn(c.count) : boite.setLettres(box, Names(c.count, "A"));
        const auto items = enfantsNumerotes(box, "jeton");
        ASSERT_THAT(items, SizeIs(c.count));
        EXPECT_NEAR(items.back()->width(), c.side, 1e-6);
        EXPECT_NEAR(items.back()->x(), c.last.x, 1e-6);
        EXPECT_NEAR(items.back()->y(), c.last.y, 1e-6);
    }
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(Box, EveryTokenAndEveryTileIsEquallyLikely) {
    setUrn(9);
    expectUniform(9, 900, [&] { return drawn(); });
    boite.setLettres(box, {"P", "I", "L", "E", "S"});
    expectUniform(5, 500, [&] { return drawn(); });
}

TEST_F(Box, AnUrnDrawsAtOnceAndIsDeafMeanwhileThenAPressPutsTheTokenBack) {
    setUrn(4, PremierTirage::Immediat);
    wait(1s);
    // The draw began with the set-up and is still running after 1 s. If this press counted, the
    // token would not be left alone on show.
    tap(box);
    wait(0.5s);
    ASSERT_THAT(opaque(), SizeIs(1));
    const Piece& chosen = box[opaque().front()];
    EXPECT_NEAR(chosen.width(), 94, 1e-6);
    // The chosen token has become the last child, so it is drawn over the others.
    EXPECT_EQ(&chosen, box.children().back().get());

    tap(box);
    wait(0.3s);
    EXPECT_THAT(opaque(), SizeIs(4));
    EXPECT_NEAR(chosen.width(), 0.94 * 100 / 1.3, 1e-6);
    EXPECT_THAT(sounds, ElementsAre("Lettres"));
}

TEST_F(Box, ADrawnItemStaysWithinTheWallsAndATokenClearOfTheOthers) {
    // The box without the thickness of its walls, in stage coordinates; the extra 0.01 absorbs
    // rounding.
    const Rect inside = box.toStage().map(box.box().grown(-paroiBoite)).grown(0.01);
    for (const bool urn : {true, false})
        for (std::size_t count = 2; count <= 9; ++count) {
            SCOPED_TRACE(std::to_string(count) + (urn ? " tokens" : " tiles"));
            if (urn)
                setUrn(count);
            else
                boite.setLettres(box, Names(count, "A"));
            tap(box);
            wait(1.5s);
            ASSERT_THAT(opaque(), SizeIs(1));
            const Rect drawn = box[opaque().front()].stageBox();
            EXPECT_TRUE(inside.contains(drawn));
            for (const Piece* other : enfantsNumerotes(box, "jeton"))
                if (urn && other->alpha() < 1) {
                    // Tokens are round, and fill their boxes.
                    const Point apart = other->stageBox().centre() - drawn.centre();
                    // Two discs do not overlap when their centres are at least the sum of their
                    // radii apart, and each radius is half a width.
                    EXPECT_GE(std::hypot(apart.x, apart.y), (drawn.w + other->stageBox().w) / 2);
                }
        }
}

TEST_F(Box, MadeInactiveDuringADrawItStaysSoUntilItIsSetUpAgain) {
    setUrn(4, PremierTirage::Immediat);
    wait(0.2s);
    boite.desactive(box);
    EXPECT_THAT(opaque(), SizeIs(1));
    wait(2s);
    // The interrupted draw must not arm the box again when its time is up.
    EXPECT_FALSE(box.armed());

    setUrn(5, PremierTirage::Immediat);
    wait(0.6s);
    // This set-up replaces a draw that has run for 0.6 s. Had that draw gone on, some tokens would
    // be dimmed after the wait.
    setUrn(6);
    wait(2s);
    EXPECT_THAT(opaque(), SizeIs(6));
    EXPECT_TRUE(box.armed());
}

class Hand : public BarePlateau {
protected:
    Hand() { cartes.setCartes(hand, codes); }

    // Each slot holds a back, named "dos", and a face named after its card, so the visible names
    // give the cards on show.
    Names faceUp() const {
        Names names;
        for (const Piece* slot : enfantsNumerotes(hand, "carte"))
            for (const auto& side : slot->children())
                if (side->visible() && side->name() != "dos")
                    names.push_back(side->name());
        return names;
    }

    const std::vector<CodeCarte> codes{"CR", "PD", "CaV", "T10", "C9", "PA"};
    Piece& hand = supportCartes(stage.root(), "cartes", {200, 150}, 300);
    Cartes cartes{plateau};
};

TEST_F(Hand, EveryCardIsEquallyLikelyAtEveryPlace) {
    // Six cards at six places make 36 outcomes, each expected 20 times in 720 draws.
    expectUniform(36, 720, [&] {
        tap(hand["carte1"]);
        wait(1.6s, 0.1s);
        const Names shown = faceUp();
        const auto slots = enfantsNumerotes(hand, "carte");
        // The slot that is not turned is the one whose card faces the player, and its position
        // tells where the drawn card ended up.
        const Point place = (*std::ranges::find(slots, 0.0, &Piece::rotationY))->position();
        tap(hand["carte6"]);
        wait(0.5s, 0.1s);
        EXPECT_THAT(faceUp(), SizeIs(6));
        // Rounding makes equal places compare equal in spite of tiny differences after a movement.
        return std::tuple(shown, std::lround(place.x), std::lround(place.y));
    });
}

TEST_F(Hand, TakesNoPressWhileItMovesNorOnceInactive) {
    tap(hand["carte2"]);
    wait(0.5s);
    EXPECT_THAT(faceUp(), IsEmpty());
    tap(hand["carte2"]);
    cartes.desactiveCartes(hand);
    wait(2s);
    tap(hand["carte2"]);
    wait(2s);
    // The draw already under way finishes after the cards are made inactive: one card is up, and
    // the later press changes nothing.
    EXPECT_THAT(faceUp(), SizeIs(1));
    EXPECT_THAT(sounds, ElementsAre("Card1", "Card2"));

    // The same code may appear twice, and a new set-up shows all the cards in the order given and
    // takes presses again.
    cartes.setCartes(hand, {"C7", "C7", "C8", "P7", "P8", "P9"});
    EXPECT_THAT(faceUp(), ElementsAre("C7", "C7", "C8", "P7", "P8", "P9"));
    EXPECT_TRUE(hand["carte6"].armed());
}

using DeckButton = BarePlateau;

TEST_F(DeckButton, ShowsTheDeckOnlyWhileItIsHeld) {
    VueDuJeu vue{plateau};
    Piece& button = supportBtCartes(stage.root(), "btCartes", {50, 50}, 80);
    // Four ways for the hold to end. Removing the button comes last because every pass uses the
    // same one, and each pass activates it again, which the one after `disarm` depends on.
    const std::vector<Callback> endings{
        [&] {
            pointer.release({50, 50});
        },
        [&] {
            pointer.move({200, 200});
        },
        [&] { button.disarm(); },
        [&] { button.remove(); },
    };
    for (const Callback& end : endings) {
        vue.activeBtCartes(button);
        pointer.press({50, 50});
        ticks(3);
        EXPECT_TRUE(stage.root().find("vueDuJeu"));
        end();
        ticks(2);
        EXPECT_FALSE(stage.root().find("vueDuJeu"));
        EXPECT_TRUE(stage.idle());
    }
}

} // namespace
} // namespace pof::test
