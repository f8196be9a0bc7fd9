#pragma once

#include "scene/Piece.h"

namespace pof {

/// The mouse or the one finger, in window units. A touch goes to the topmost touchable piece
/// that is armed or solid, whatever its opacity; everything else lets it through.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    void move(Point to);
    void press(Point at);
    void release(Point at);
    /// The mouse has left the window, or the finger the glass.
    void leave();
    /// Works hover out again after pieces have moved.
    void updateHover();

    /// Calls `action` once, at the end of the first touch that begins from now on, wherever it falls.
    void onTapAnywhere(Callback action);
    bool awaitsTap() const { return tapAnywhere_ != nullptr; }

    enum class Grip { Centre, WherePressed };
    /// The piece follows the pointer, its position kept within `bounds` (in its parent's units),
    /// until `stopDrag` or the end of the touch.
    void startDrag(Piece& piece, const Rect& bounds, Grip grip);
    void stopDrag() { drag_.reset(); }

    Piece* pieceAt(Point point) const;
    bool wantsHandCursor() const;

private:
    struct Drag {
        PieceRef piece;
        Rect bounds;
        Point offset;
    };

    Point inParentOf(const Piece& piece) const;
    void follow();

    Stage& stage_;
    std::optional<Point> position_;
    std::weak_ptr<Piece> hovered_;
    std::weak_ptr<Piece> pressed_;
    std::optional<Drag> drag_;
    Callback tapAnywhere_;
    bool tapBegun_ = false;
};

} // namespace pof
