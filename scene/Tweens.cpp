/*
 * Holds the running tweens and drives them: `to` and `set` append, `advance` moves the live ones,
 * completes those that reach their end and then erases the dead. `cancel` only flags tweens as
 * over and leaves the erasing to `advance`. Both `advance` and `finish` complete from copied
 * shared pointers, since a completion may start, cancel or finish tweens while they loop.
 */
#include "scene/Tweens.h"

#include <algorithm>

namespace pof {

Tween& Tweens::to(Piece& piece, Seconds duration, Ease ease) {
    const bool exiting = std::ranges::any_of(tweens_, [&piece](const auto& tween) {
        return tween->exit_ && !tween->over_ && tween->target_.is(&piece);
    });
    Tween& tween = *tweens_.emplace_back(std::make_shared<Tween>(*this, piece, duration, ease));
    // A tween for a piece with an exit under way is born over: the caller can still chain on it,
    // but `advance` skips and erases it.
    tween.over_ = exiting;
    return tween;
}

Tween& Tweens::set(Piece& piece) {
    Tween& tween = to(piece, 0s);
    tween.immediate_ = true;
    return tween;
}

void Tweens::takeOver(const Tween& by, unsigned properties) {
    for (const auto& tween : tweens_)
        if (tween.get() != &by && tween->target_.is(&*by.target_))
            tween->giveUp(properties);
}

void Tweens::cancel(const Piece& piece) {
    for (const auto& tween : tweens_)
        if (!tween->exit_ && tween->target_->isWithin(piece))
            tween->over_ = true;
}

void Tweens::finish(const Piece& piece) {
    const auto concerned = [&piece](const auto& tween) {
        return tween->live() && tween->target_->isWithin(piece);
    };
    while (std::ranges::any_of(tweens_, concerned)) {
        std::vector<std::shared_ptr<Tween>> batch;
        std::ranges::copy_if(tweens_, std::back_inserter(batch), concerned);
        for (const auto& tween : batch)
            tween->show(1);
        // Asked again, because an earlier completion of the batch may have ended this one.
        for (const auto& tween : batch)
            if (tween->live())
                tween->complete();
    }
}

void Tweens::advance(Seconds elapsed) {
    std::vector<std::shared_ptr<Tween>> ended;
    // A copy, as callbacks may append and so invalidate iterators of the list.
    for (const auto& tween : std::vector(tweens_)) {
        if (!tween->live())
            continue;
        tween->advance(elapsed);
        if (tween->overdue() >= -instant)
            ended.push_back(tween);
    }
    for (const auto& tween : ended)
        if (tween->live())
            tween->complete();
    std::erase_if(tweens_, [](const auto& tween) { return !tween->live(); });
}

std::size_t Tweens::count() const {
    return tweens_.size();
}

} // namespace pof
