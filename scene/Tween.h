#pragma once

#include "scene/Clock.h"
#include "scene/Ease.h"

namespace pof {

class Tweens;

/// One move of one piece, described by chained calls; made by `Tweens`.
/// Naming a property takes it over from any earlier tween of the piece. That tween loses its completion
/// and runs on with its other properties. Start values are read when the delay is over.
class Tween {
public:
    Tween(Tweens& owner, Piece& target, Seconds duration, Ease ease);

    Tween& x(double to);
    Tween& y(double to);
    Tween& position(Point to) { return x(to.x).y(to.y); }
    /// To `end` along the quadratic curve that `control` bends.
    Tween& curve(Point control, Point end);
    Tween& scale(double to);
    Tween& width(double to);
    Tween& height(double to);
    Tween& size(Size to) { return width(to.w).height(to.h); }
    Tween& rotation(double to);
    Tween& rotationY(double to);
    Tween& alpha(double to);
    Tween& tint(Color to);
    Tween& untint();
    Tween& shadow(const Shadow& to);
    /// Runs a number of the caller's own, such as a count-up, through `show`.
    Tween& value(double from, double to, std::function<void(double)> show);

    Tween& delay(Seconds wait);
    /// Called after each change of the properties.
    Tween& onUpdate(Callback update);
    /// The completion. It may start, cancel and finish tweens, and remove pieces.
    Tween& then(Callback completion);
    /// Makes this an exit: the piece is leaving from now on, and is removed just before the completion.
    /// An exit cannot be cancelled, and later tweens of the piece do nothing.
    Tween& remove();

private:
    friend class Tweens;

    enum Property : unsigned {
        X = 1,
        Y = 2,
        ScaleX = 4,
        ScaleY = 8,
        Rotation = 16,
        RotationY = 32,
        Alpha = 64,
        Tinting = 128,
        Shading = 256,
        Value = 512,
    };
    using Step = std::function<void(double progress)>;
    struct Track {
        unsigned properties;
        std::function<Step()> start;
        Step step;
    };

    Tween& track(unsigned properties, std::function<Step()> start);
    Tween& number(Property property, double (Piece::*get)() const, Piece& (Piece::*set)(double), double to);
    Tween& tintTo(std::optional<Color> to);
    void giveUp(unsigned properties);
    void show(double share);
    void advance(Seconds elapsed);
    void complete();
    Seconds overdue() const { return elapsed_ - delay_ - duration_; }
    bool live() const { return !over_ && target_->onStage(); }

    Tweens& owner_;
    PieceRef target_;
    Seconds duration_;
    Ease ease_;
    Seconds delay_{};
    Seconds elapsed_{};
    std::vector<Track> tracks_;
    Callback update_;
    Callback completion_;
    bool immediate_ = false;
    bool exit_ = false;
    bool over_ = false;
};

} // namespace pof
