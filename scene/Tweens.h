#pragma once

#include "scene/Tween.h"

namespace pof {

/// All running tweens. Those that end together complete in the order in which they were started.
/// A tween goes with its piece: once the piece is leaving or removed, no completion comes late.
class Tweens {
public:
    /// `tweens.to(menu, 0.5s, Ease::BackIn).alpha(0).then(...)`. Do not keep the reference.
    Tween& to(Piece& piece, Seconds duration, Ease ease = Ease::QuadOut);
    /// Sets properties at once, taking them over from any running tween: `tweens.set(button).alpha(0)`.
    Tween& set(Piece& piece);
    /// A delayed call, which goes with `owner` and is cancelled or finished as a tween of it.
    void after(Piece& owner, Seconds delay, Callback action) { to(owner, delay).then(std::move(action)); }

    /// Stops the tweens of the piece and of all inside it where they stand, without their completions.
    /// Given the stage's root, it stops them all.
    void cancel(const Piece& piece);
    /// Brings the same tweens to their end and completes them, and so on for those that this starts.
    void finish(const Piece& piece);

    void advance(Seconds elapsed);
    std::size_t count() const;

private:
    friend class Tween;

    void takeOver(const Tween& by, unsigned properties);

    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace pof
