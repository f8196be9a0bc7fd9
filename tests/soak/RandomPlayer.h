#pragma once

#include "common/Hasard.h"
#include "platform/Renderer.h"
#include "tests/support/Pupil.h"

namespace pof::test {

/// A restless child at the pointer. The same seed gives the same gestures. A fault throws, with the reason.
class RandomPlayer {
public:
    /// The pupil must be on the main menu, and must not restart the app.
    RandomPlayer(Pupil& pupil, std::uint64_t seed);

    /// One gesture, on a live control or anywhere, then a pause of no time to a few seconds.
    void play();
    /// Finds the way to the main menu, and checks that nothing of the visit is left.
    void goHome();

private:
    bool chance(double probability) { return random_.uniforme() < probability; }
    Point pointIn(const Rect& area);
    Point aim();
    void pause();
    void lift(Point at);
    void drag(Point from);
    void tidyUp();
    std::vector<Point> freePlacesBeside(const Piece& control) const;
    void paint();

    std::vector<Piece*> liveControls() const;
    bool stepTowardHome();
    void checkNotStuck() const;
    void waitForRest();
    void checkHome() const;

    Pupil& pupil_;
    Stage& stage_;
    const Rect window_;
    const std::size_t homeControls_;
    Hasard random_;
    Renderer renderer_;
    QImage picture_;
};

} // namespace pof::test
