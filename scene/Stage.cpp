/*
 * Creates the root and runs each frame: tweens, then the clock, then hover if a piece changed, and
 * last the release of removed pieces.
 */
#include "scene/Stage.h"

#include <algorithm>

namespace pof {

Stage::Stage(Size size, Typesetter& typesetter)
    : size(size), typesetter(typesetter), root_(std::make_shared<Piece>(*this, "root")) {}

PieceRef Stage::newPiece(std::string name) {
    return *std::make_shared<Piece>(*this, std::move(name));
}

void Stage::advance(Seconds elapsed) {
    constexpr Seconds longestFrame = 0.1s;
    // A stall of 2 s counts as 0.1 s.
    elapsed = std::min(elapsed, longestFrame);
    const std::uint64_t before = revision_;
    tweens.advance(elapsed);
    clock.advance(elapsed);
    if (revision_ != before)
        pointer.updateHover();
    removed_.clear();
}

} // namespace pof
