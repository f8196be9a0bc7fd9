/*
 * Runs tweens on a simulated clock and checks values, completion order and what cuts a tween
 * short. Callbacks write to the shared log, so a missing word there shows a completion that was
 * rightly dropped.
 */
#include "tests/support/BareStage.h"

namespace pof::test {
namespace {

using Tweening = BareStage;

TEST_F(Tweening, WaitsThenMovesAndCompletesInStartingOrder) {
    Piece& piece = square("a", {});
    // Delay and duration add up to 1 s, so both tweens end together and the starting order decides
    // the log. At 0.75 s this one is halfway, at 50.
    tweens.to(piece, 0.5s, Ease::Linear).delay(0.5s).x(100).then(note("first"));
    tweens.to(square("b", {}), 1s).alpha(0).then(note("second"));
    wait(0.75s);
    EXPECT_NEAR(piece.x(), 50, 1e-6);
    wait(0.25s);
    EXPECT_EQ(piece.x(), 100);
    EXPECT_EQ(log, "first second");
}

TEST_F(Tweening, NewTweenTakesOverOnlyItsProperties) {
    Piece& piece = square("a", {});
    tweens.to(piece, 1s).x(100).y(100).then(note("dropped"));
    tweens.to(piece, 1s).alpha(0.5).then(note("kept"));
    wait(0.2s);
    // Taking x away leaves the first tween to bring y to 100, but its completion is lost.
    tweens.set(piece).x(7);
    wait(1s);
    EXPECT_EQ(piece.position(), (Point{7, 100}));
    EXPECT_EQ(log, "kept");
}

TEST_F(Tweening, FinishFollowsTheChainAndCancelStopsItWhereItStands) {
    Piece& chained = square("a", {});
    Piece& other = square("b", {});
    tweens.to(chained, 1s).x(10).then([&] { tweens.to(chained, 1s).y(20).then(note("end")); });
    tweens.to(other, 1s, Ease::Linear).x(100).then(note("cancelled"));
    wait(0.5s);
    // Finishing also runs the tween that the completion starts, hence y = 20 at once.
    tweens.finish(chained);
    EXPECT_EQ(chained.position(), (Point{10, 20}));
    tweens.cancel(stage.root());
    wait(1s);
    EXPECT_NEAR(other.x(), 50, 1e-6);
    EXPECT_EQ(log, "end");
}

TEST_F(Tweening, NothingStopsAnExitAndNothingInsideItCompletes) {
    const PieceRef piece = square("a", {});
    tweens.after(piece->add("child"), 0.2s, note("late"));
    tweens.to(piece->add("leaving child"), 0.2s).alpha(0).remove().then(note("late too"));
    tweens.to(piece, 0.5s).alpha(0).remove().then(note("gone"));
    tweens.to(piece, 0.1s).alpha(1);
    // Both callbacks inside the piece were due at 0.2 s, and stay silent because their parent is
    // leaving.
    wait(0.3s);
    tweens.cancel(stage.root());
    wait(0.2s);
    EXPECT_FALSE(piece->onStage());
    EXPECT_EQ(log, "gone");
}

TEST_F(Tweening, TickRunsThirtyTimesASecondOnAnyDisplayAndSkipsAStall) {
    int ticks = 0;
    square("a", {}).onTick([&] { ++ticks; });
    wait(1s, 1.0s / 144);
    // At 25 frames a second some frames must run more than one tick to make 30.
    wait(1s, 1.0s / 25);
    EXPECT_EQ(ticks, 60);
    // A stall of 60 s adds only 3 ticks, not 1800.
    stage.advance(60s);
    EXPECT_EQ(ticks, 63);
}

} // namespace
} // namespace pof::test
