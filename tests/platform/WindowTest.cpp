/*
 * Sends touches through a real window to check that a second finger is ignored while the first is
 * down, and that a lift ends the hover.
 */
#include "platform/Window.h"

#include "tests/support/BareStage.h"

#include <QTest>

namespace pof::test {
namespace {

using TouchScreen = BareStage;

TEST_F(TouchScreen, OnlyTheFirstFingerCountsAndItLeavesAsItLifts) {
    square("a", {100, 100}).onClick(note("a")).on(Touch::HoverOut, note("out"));
    square("b", {300, 100}).onPress(note("b"));
    Window window(stage);
    window.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());
    // The sequence is sent when the temporary dies, so each statement below is one event, even
    // with two fingers in it.
    const auto touch = [&] { return QTest::touchEvent(&window, glass.get()); };

    touch().press(0, {100, 100});
    touch().move(0, {102, 100}).press(1, {300, 100});
    touch().release(0, {100, 100}).move(1, {302, 100});
    touch().release(1, {300, 100});
    EXPECT_EQ(log, "a out");
    touch().press(2, {300, 100});
    touch().release(2, {300, 100});
    EXPECT_EQ(log, "a out b");
}

} // namespace
} // namespace pof::test
