/*
 * Drives the stage's pointer by hand and reads, from the shared log, which handlers ran and in
 * what order. The tests cover which piece a touch reaches, what makes a click, pieces on their way
 * out, taps anywhere and dragging.
 */
#include "tests/support/BareStage.h"

namespace pof::test {
namespace {

class Touching : public BareStage {
protected:
    void tap(Point point) {
        pointer.press(point);
        pointer.release(point);
    }
};

TEST_F(Touching, GoesToTheTopmostArmedOrSolidPiece) {
    square("under", {100, 100}).onClick(note("replaced")).onClick(note("under"));
    Piece& over = square("over", {100, 100}).setAlpha(0);
    tap({100, 100});
    // Without a handler, the piece on top let the first tap through. Once solid it stops the
    // second, which logs nothing.
    over.setSolid();
    tap({100, 100});
    // The mask covers x from 100 to 150 on the stage, so the tap at 120 reaches this piece and the
    // one at 80 falls to the piece below.
    over.onClick(note("over")).setMask(over.add().setBox({0, -50, 50, 100}));
    tap({120, 100});
    tap({80, 100});
    over.setTouchable(false);
    tap({120, 100});
    EXPECT_EQ(log, "under over under under");
}

TEST_F(Touching, ClickNeedsPressAndReleaseOnOnePiece) {
    square("a", {100, 100}).onClick(note("click")).onPress(note("press")).on(Touch::HoverOut, note("out"));
    pointer.press({100, 100});
    EXPECT_TRUE(pointer.wantsHandCursor());
    pointer.release({300, 100});
    pointer.press({300, 100});
    pointer.release({100, 100});
    pointer.leave();
    // The first "out" comes from the release away from the piece, the second from leaving after a
    // release over it. Neither half gesture is a click.
    EXPECT_EQ(log, "press out out");
}

TEST_F(Touching, LeavingVeilRunsNoHandlerButStillBlocks) {
    square("under", {100, 100}).onClick(note("under"));
    tweens.to(square("veil", {100, 100}).setSolid().onClick(note("veil")), 0.5s).alpha(0).remove();
    tap({100, 100});
    EXPECT_EQ(log, "");
    wait(0.5s);
    tap({100, 100});
    EXPECT_EQ(log, "under");
}

TEST_F(Touching, TapAnywhereCountsOnceAndOnlyIfPressedAfterArming) {
    // This press comes before the arming, so its release must not count.
    pointer.press({1, 1});
    pointer.onTapAnywhere(note("tap"));
    pointer.release({1, 1});
    EXPECT_EQ(log, "");
    tap({1, 1});
    tap({1, 1});
    EXPECT_EQ(log, "tap");
}

TEST_F(Touching, FastDragKeepsItsPieceWithinItsBounds) {
    Piece& label = square("label", {50, 50}, 20).on(Touch::HoverOut, note("dropped"));
    label.onPress([&] { pointer.startDrag(label, {0, 0, 300, 200}, Pointer::Grip::Centre); });
    square("other", {250, 150}).onPress(note("other"));
    pointer.press({55, 55});
    // One move jumps from the label onto the other square, and the label must follow without
    // losing the pointer.
    pointer.move({250, 150});
    EXPECT_EQ(label.position(), (Point{250, 150}));
    EXPECT_EQ(log, "");
    // The bounds stop the label at x = 300 while the pointer goes on to 390, off the label, which
    // ends the hover.
    pointer.move({390, 150});
    EXPECT_EQ(label.x(), 300);
    EXPECT_EQ(log, "dropped");
}

} // namespace
} // namespace pof::test
