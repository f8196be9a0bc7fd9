#pragma once

#include "scene/Piece.h"

#include <chrono>

namespace pof {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// Sums of frame lengths are rounded: a moment this close is taken as reached.
inline constexpr Seconds instant = 1e-6s;

/// The app's time, with its timers and its per-frame tick. Only `advance` makes it pass.
class Clock {
public:
    static constexpr Seconds tickLength{1.0 / 30};

    Seconds now() const { return now_; }
    /// Calls `action` `count` times, `interval` apart. Nothing cancels a timer:
    /// for a call that must go when its piece does, use `Tweens::after`.
    void every(Seconds interval, int count, Callback action);
    void after(Seconds delay, Callback action) { every(delay, 1, std::move(action)); }
    /// See `Piece::onTick`.
    void setTick(Piece& owner, Callback handler);

    void advance(Seconds elapsed);
    std::size_t timerCount() const { return timers_.size(); }
    std::size_t tickCount() const { return ticks_.size(); }

private:
    struct Timer {
        Seconds due;
        Seconds interval;
        int left;
        Callback action;
    };
    struct Tick {
        PieceRef owner;
        Callback handler;
    };

    void runTimers();
    void runTicks();

    Seconds now_{};
    Seconds sinceTick_{};
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Tick>> ticks_;
};

} // namespace pof
