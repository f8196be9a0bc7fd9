/*
 * Changes properties of one piece over time. Each property call adds a track made of two closures:
 * the first reads the present value and returns the second, which receives the eased share of the
 * way at each advance. Tracks carry property bits, by which giveUp drops them, and complete ends
 * the tween, takes an exiting piece away and runs the completion.
 */
#include "scene/Tween.h"

#include "scene/Tweens.h"

#include <algorithm>
#include <cmath>

namespace pof {

Tween::Tween(Tweens& owner, Piece& target, Seconds duration, Ease ease)
    : owner_(owner), target_(target), duration_(duration), ease_(ease) {}

Tween& Tween::track(unsigned properties, std::function<Step()> start) {
    if (over_)
        return *this;
    owner_.takeOver(*this, properties);
    // An immediate tween keeps no track: it reads the start value and jumps to the end at once.
    if (immediate_)
        start()(1);
    else
        tracks_.push_back({properties, std::move(start), nullptr});
    return *this;
}

Tween& Tween::number(Property property, double (Piece::*get)() const, Piece& (Piece::*set)(double),
                     double to) {
    // The start value is read when the step is made, not here, so after a delay the tween sets out
    // from wherever the piece is by then.
    return track(property, [&piece = *target_, get, set, to]() -> Step {
        return [&piece, set, from = (piece.*get)(), to](double t) { (piece.*set)(std::lerp(from, to, t)); };
    });
}

Tween& Tween::x(double to) {
    return number(X, &Piece::x, &Piece::setX, to);
}

Tween& Tween::y(double to) {
    return number(Y, &Piece::y, &Piece::setY, to);
}

Tween& Tween::curve(Point control, Point end) {
    // One track holds both axes, so giving up either one ends the whole curve. From (0, 0) by (50,
    // 100) to (100, 0), half way is (50, 50).
    return track(X | Y, [&piece = *target_, control, end]() -> Step {
        return [&piece, from = piece.position(), control, end](double t) {
            piece.setPosition(from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
        };
    });
}

Tween& Tween::scale(double to) {
    return number(ScaleX, &Piece::scaleX, &Piece::setScaleX, to)
        .number(ScaleY, &Piece::scaleY, &Piece::setScaleY, to);
}

Tween& Tween::width(double to) {
    // A box 50 wide needs a scale of 2 for a width of 100. The box is read now, not when the track
    // starts.
    return number(ScaleX, &Piece::scaleX, &Piece::setScaleX, to / target_->box().w);
}

Tween& Tween::height(double to) {
    return number(ScaleY, &Piece::scaleY, &Piece::setScaleY, to / target_->box().h);
}

Tween& Tween::rotation(double to) {
    return number(Rotation, &Piece::rotation, &Piece::setRotation, to);
}

Tween& Tween::rotationY(double to) {
    return number(RotationY, &Piece::rotationY, &Piece::setRotationY, to);
}

Tween& Tween::alpha(double to) {
    return number(Alpha, &Piece::alpha, &Piece::setAlpha, to);
}

Tween& Tween::tint(Color to) {
    return tintTo(to);
}

Tween& Tween::untint() {
    return tintTo(std::nullopt);
}

Tween& Tween::tintTo(std::optional<Color> to) {
    return track(Tinting, [&piece = *target_, to]() -> Step {
        return [&piece, from = piece.tint(), to](double t) {
            t = std::clamp(t, 0.0, 1.0);
            // Without a target colour the old tint fades: an amount of 0.8 is 0.6 at a quarter of
            // the way.
            const Tint now = to ? Tint{*to, t}.over(from) : Tint{from.color, from.amount * (1 - t)};
            piece.setTint(now.color, now.amount);
        };
    });
}

Tween& Tween::shadow(const Shadow& to) {
    return track(Shading, [&piece = *target_, to]() -> Step {
        return [&piece, from = piece.shadow(), to](double t) {
            // A fully transparent start lends no colour to the mix, so the target's colour is used
            // throughout and only its opacity changes.
            const Color start = from.color.alpha > 0 ? from.color : to.color;
            const Color color =
                start.mixed(to.color, t).withAlpha(std::lerp(from.color.alpha, to.color.alpha, t));
            piece.setShadow({color, std::lerp(from.blur, to.blur, t),
                             std::lerp(from.distance, to.distance, t), to.angle});
        };
    });
}

Tween& Tween::value(double from, double to, std::function<void(double)> show) {
    return track(Value, [from, to, show = std::move(show)]() -> Step {
        return [from, to, show](double t) { show(std::lerp(from, to, t)); };
    });
}

Tween& Tween::delay(Seconds wait) {
    delay_ = wait;
    return *this;
}

Tween& Tween::onUpdate(Callback update) {
    update_ = std::move(update);
    return *this;
}

Tween& Tween::then(Callback completion) {
    completion_ = std::move(completion);
    return *this;
}

Tween& Tween::remove() {
    exit_ = true;
    // Marked at once, although complete takes the piece away, so its handlers are silent during
    // the exit.
    target_->setLeaving();
    return *this;
}

void Tween::giveUp(unsigned properties) {
    const auto taken = [properties](const Track& track) { return (track.properties & properties) != 0; };
    if (std::erase_if(tracks_, taken) == 0)
        return;
    // Losing one track cancels the completion, even if other tracks run on.
    completion_ = nullptr;
    over_ = over_ || tracks_.empty();
}

void Tween::show(double share) {
    for (Track& track : tracks_) {
        if (!track.step)
            track.step = track.start();
        track.step(eased(ease_, share));
    }
    // Cleared before the update runs, so giveUp finds nothing to take from then on and leaves the
    // completion in place.
    if (share >= 1)
        tracks_.clear();
    if (update_)
        update_();
}

// During the delay nothing is shown and no start value is read. With a delay of 0.5 s and a
// duration of 2 s, 1.5 s elapsed gives a share of 0.5.
void Tween::advance(Seconds elapsed) {
    elapsed_ += elapsed;
    if (overdue() >= -instant)
        show(1);
    else if (elapsed_ > delay_)
        show((elapsed_ - delay_) / duration_);
}

void Tween::complete() {
    over_ = true;
    // The piece of an exit is always leaving: what counts is whether its parent is.
    const Piece* keeper = exit_ ? target_->parent() : &*target_;
    // Decided before the piece is removed, while its parent can still be asked. An exiting piece
    // that has no parent gets no completion.
    const bool wanted = keeper && !keeper->isLeaving();
    if (exit_)
        target_->remove();
    if (completion_ && wanted)
        completion_();
}

} // namespace pof
