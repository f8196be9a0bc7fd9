/*
 * Lets time pass: `advance` first runs the timers that are due, then one tick for each whole tick
 * length gathered. The lists hold shared pointers, so an entry stays alive in the copy being
 * looped over.
 */
#include "scene/Clock.h"

#include <algorithm>

namespace pof {

void Clock::every(Seconds interval, int count, Callback action) {
    timers_.push_back(std::make_shared<Timer>(Timer{now_ + interval, interval, count, std::move(action)}));
}

void Clock::setTick(Piece& owner, Callback handler) {
    const auto known = std::ranges::find_if(ticks_, [&](const auto& tick) { return tick->owner.is(&owner); });
    if (known != ticks_.end())
        (*known)->handler = std::move(handler);
    else if (handler)
        ticks_.push_back(std::make_shared<Tick>(Tick{owner, std::move(handler)}));
}

void Clock::advance(Seconds elapsed) {
    now_ += elapsed;
    runTimers();
    // The remainder carries over: 0.05 s runs one tick and leaves about 0.017 s.
    for (sinceTick_ += elapsed; sinceTick_ + instant >= tickLength; sinceTick_ -= tickLength)
        runTicks();
}

// Handlers may add timers and ticks, so both loops run on a copy of their list.
void Clock::runTimers() {
    for (const auto& timer : std::vector(timers_)) {
        if (now_ + instant < timer->due)
            continue;
        // Counted from the last due time, not from now, so delays do not add up. However late, a
        // timer runs once per call.
        timer->due += timer->interval;
        --timer->left;
        timer->action();
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->left <= 0; });
}

void Clock::runTicks() {
    const auto live = [](const auto& tick) { return tick->handler && tick->owner->onStage(); };
    // The handler is copied because it may replace itself through `setTick` while it runs.
    for (const auto& tick : std::vector(ticks_))
        if (live(tick))
            Callback(tick->handler)();
    std::erase_if(ticks_, std::not_fn(live));
}

} // namespace pof
