/*
 * Turns window positions into hover, press, release and click calls on pieces. A move first shifts
 * the dragged piece, then finds the topmost piece under the pointer and announces a change of
 * hover; press and release begin with such a move and act on the piece it found. Hovered and
 * pressed pieces are held weakly, so one destroyed meanwhile reads as none.
 */
#include "scene/Pointer.h"

#include "scene/Stage.h"

#include <algorithm>
#include <utility>

namespace pof {
namespace {

// Children are tried before the piece itself, last to first, because later ones are painted on
// top. A child outside its parent's box can still be found, unless the parent is hidden,
// untouchable or masked at that point.
Piece* topmost(Piece& piece, Point point) {
    if (!piece.visible() || !piece.touchable())
        return nullptr;
    if (const auto mask = piece.maskBox(); mask && !mask->contains(point))
        return nullptr;
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto child = piece.children().rbegin(); child != piece.children().rend(); ++child)
        if (Piece* found = topmost(**child, point))
            return found;
    if (!piece.solid() && (!piece.armed() || piece.isLeaving()))
        return nullptr;
    // There is no inverse at a scale of 0, and then nothing to touch.
    const auto toPiece = piece.toStage().inverse();
    return toPiece && piece.box().contains(toPiece->map(point)) ? &piece : nullptr;
}

void send(const std::shared_ptr<Piece>& piece, Touch touch) {
    if (!piece || !piece->onStage() || piece->isLeaving())
        return;
    // A copy, because the handler may disarm itself.
    if (const Callback handler = piece->handler(touch)) // NOLINT(performance-unnecessary-copy-initialization)
        handler();
}

} // namespace

Piece* Pointer::pieceAt(Point point) const {
    // A dragged piece keeps the pointer, even while it passes under another.
    if (drag_ && drag_->piece.shown())
        if (Piece* dragged = topmost(*drag_->piece, point))
            return dragged;
    return topmost(stage_.root(), point);
}

void Pointer::move(Point to) {
    position_ = to;
    follow();
    updateHover();
}

void Pointer::press(Point at) {
    move(at);
    // Set before the Press handler runs, so an action registered there waits for the next touch.
    tapBegun_ = awaitsTap();
    pressed_ = hovered_;
    send(pressed_.lock(), Touch::Press);
}

void Pointer::release(Point at) {
    move(at);
    const auto target = hovered_.lock();
    const bool click = target == std::exchange(pressed_, {}).lock();
    send(target, Touch::Release);
    if (click)
        send(target, Touch::Click);
    stopDrag();
    // Both are cleared before the call, so the action can register its successor.
    if (std::exchange(tapBegun_, false) && awaitsTap())
        std::exchange(tapAnywhere_, nullptr)();
}

void Pointer::leave() {
    position_.reset();
    updateHover();
}

void Pointer::updateHover() {
    Piece* under = position_ ? pieceAt(*position_) : nullptr;
    const auto now = under ? under->shared_from_this() : nullptr;
    // Stored before the handlers run, so a nested call compares with the new piece.
    const auto before = std::exchange(hovered_, now).lock();
    if (now == before)
        return;
    send(before, Touch::HoverOut);
    send(now, Touch::HoverIn);
}

void Pointer::onTapAnywhere(Callback action) {
    tapAnywhere_ = std::move(action);
    tapBegun_ = false;
}

void Pointer::startDrag(Piece& piece, const Rect& bounds, Grip grip) {
    // With the piece at (100, 50) and the pointer at (110, 70), the offset is (-10, -20). The
    // piece needs a parent.
    drag_ = {piece, bounds, grip == Grip::Centre ? Point{} : piece.position() - inParentOf(piece)};
    follow();
}

Point Pointer::inParentOf(const Piece& piece) const {
    return piece.parent()->toStage().inverse().value_or(Affine{}).map(position_.value_or(Point{}));
}

void Pointer::follow() {
    if (!drag_ || !drag_->piece.shown())
        return;
    const Point wanted = inParentOf(*drag_->piece) + drag_->offset;
    const Rect& bounds = drag_->bounds;
    drag_->piece->setPosition(
        {std::clamp(wanted.x, bounds.x, bounds.right()), std::clamp(wanted.y, bounds.y, bounds.bottom())});
}

bool Pointer::wantsHandCursor() const {
    const auto piece = hovered_.lock();
    return piece && (piece->handler(Touch::Press) || piece->handler(Touch::Click));
}

} // namespace pof
