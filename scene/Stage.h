#pragma once

#include "scene/Pointer.h"
#include "scene/TextField.h"
#include "scene/Tweens.h"

namespace pof {

/// A window's worth of pieces, with their time and their pointer. It must outlive them all.
class Stage {
    // Pieces count themselves here until the last is destroyed, so these members come first.
    friend class Piece;
    std::size_t livePieces_ = 0;
    std::uint64_t revision_ = 0;

public:
    Stage(Size size, Typesetter& typesetter);

    /// One unit of the root is one pixel of the window.
    Piece& root() const { return *root_; }
    /// A piece that has no parent yet.
    PieceRef newPiece(std::string name);

    /// Lets time pass; to be called once for each display frame. A long stall is not caught up.
    void advance(Seconds elapsed);
    /// Whether nothing will happen until the next touch.
    bool idle() const { return tweens.count() + clock.timerCount() + clock.tickCount() == 0; }
    /// Goes up whenever a piece changes.
    std::uint64_t revision() const { return revision_; }
    std::size_t livePieces() const { return livePieces_; }

    const Size size;
    Typesetter& typesetter;
    Perspective perspective;
    Clock clock;
    Tweens tweens;
    Pointer pointer{*this};

private:
    std::shared_ptr<Piece> root_;
    /// Removed pieces live until the end of the frame, so that a running handler can still use them.
    std::vector<std::shared_ptr<Piece>> removed_;
};

} // namespace pof
