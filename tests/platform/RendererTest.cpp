#include "platform/Renderer.h"

#include "tests/support/BareStage.h"
#include "tests/support/Played.h"

namespace pof::test {
namespace {

using Rendering = BareStage;

TEST_F(Rendering, PaintsTintOpacityMaskAndGlow) {
    square("ground", {200, 150}, 400).setTint(blanc);
    square("tinted", {60, 60}).setTint(rouge);
    square("faded", {200, 60}).setAlpha(0.5);
    Piece& masked = square("masked", {340, 60});
    masked.setMask(masked.add().setBox({0, -50, 50, 100}));
    square("glowing", {200, 220}, 60).setShadow({.color = 0x00FF00, .blur = 30});

    const QImage image = Renderer::picture(stage);
    EXPECT_EQ(image.pixelColor(60, 60), QColor(rouge.rgb));
    EXPECT_NEAR(image.pixelColor(200, 60).red(), 128, 2);
    EXPECT_EQ(image.pixelColor(320, 60), Qt::white);
    EXPECT_EQ(image.pixelColor(360, 60), Qt::blue);
    EXPECT_EQ(image.pixelColor(235, 220).green(), 255);
    EXPECT_LT(image.pixelColor(235, 220).red(), 200);
}

TEST_F(Rendering, RepaintsOnlyWhatChanged) {
    square("still", {60, 60});
    Piece& moving = square("moving", {300, 200}, 20);
    Renderer renderer(stage);
    renderer.refresh();
    moving.onClick(note("unseen"));
    EXPECT_TRUE(renderer.refresh().isEmpty());
    moving.setX(310);
    EXPECT_EQ(renderer.refresh(), QRect(288, 188, 34, 24));
}

TEST_F(Rendering, ANewPixelRatioPaintsEverythingAgain) {
    square("still", {60, 60});
    Renderer renderer(stage);
    renderer.refresh();
    EXPECT_TRUE(renderer.settled());
    EXPECT_FALSE(renderer.settled(2)); // The window has moved to a denser screen, at rest.
    EXPECT_TRUE(renderer.refresh(2).contains(QRect(20, 20, 200, 200))); // The square, twice as large.
    EXPECT_TRUE(renderer.settled(2));
}

// Between two steps, what was painted the quick way would be painted the same way again.
TEST_F(Rendering, PaintsWhatMovedAgainOnlyOnceItHoldsStill) {
    square("ground", {200, 150}, 400).setTint(blanc);
    Piece& moving = square("moving", {100, 100}, 20);
    QImage screen = Renderer::picture(stage);
    Renderer renderer(stage);
    renderer.paint(screen, renderer.refresh());
    moving.setX(140.5); // Half a pixel off, its image is no longer exact.
    const QRect moved = renderer.refresh();
    renderer.paint(screen, moved);

    wait(Clock::tickLength);
    EXPECT_TRUE(renderer.refresh().isEmpty());
    EXPECT_FALSE(renderer.settled());
    wait(Clock::tickLength);
    const QRect still = renderer.refresh();
    EXPECT_TRUE(moved.contains(still.adjusted(1, 1, -1, -1)));
    renderer.paint(screen, still);
    EXPECT_TRUE(renderer.settled());
    EXPECT_TRUE(screen == Renderer::picture(stage));
}

/// The app painted as on a screen, by parts, from frame to frame.
class RenderedApp : public Played {
protected:
    RenderedApp() {
        onFrame = [this] { renderer.paint(screen, renderer.refresh()); };
    }

    void expectExactAtRest() {
        EXPECT_TRUE(stage().idle());
        EXPECT_TRUE(renderer.refresh().isEmpty());
        EXPECT_TRUE(screen == Renderer::picture(stage()));
    }

    Renderer renderer{stage()};
    QImage screen = Renderer::picture(stage());
};

TEST_F(RenderedApp, PartialRepaintsLeaveNoTraceAndStopAtRest) {
    for (const char* button : {"btPlus", "a9", "Detail/btClose", "btClose"})
        tap(button);
    start(13);
    tap("Exo13/bt2");
    tap("Exo13/btValider");
    wait(0.1s);
    expectExactAtRest();
}

// Each step of a throw draws the dice anew.
TEST_F(RenderedApp, DiceComeToRestExactly) {
    start(34);
    touch("Cube");
    wait(1s);
    expectExactAtRest();
}

// Frame by frame, in motion and at rest, the threads share the work without changing the picture.
TEST_F(RenderedApp, ThreadsDoNotChangeThePicture) {
    Renderer onSeven(stage(), 7);
    Renderer onOne(stage(), 1);
    QImage bySeven = screen;
    QImage byOne = screen;
    int frames = 0;
    int differing = 0;
    onFrame = [&] {
        const QRect area = onSeven.refresh();
        EXPECT_EQ(onOne.refresh(), area);
        onSeven.paint(bySeven, area);
        onOne.paint(byOne, area);
        frames += !area.isEmpty();
        differing += bySeven != byOne;
    };
    tap("btPlus");
    tap("a9");
    tap("Detail/btClose");
    tap("btClose");
    start(34);
    touch("Cube");
    wait(1s);
    EXPECT_GT(frames, 100);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(bySeven == Renderer::picture(stage(), 1));
}

} // namespace
} // namespace pof::test
