#pragma once

#include "scene/Drawing.h"
#include "scene/Space.h"
#include "scene/Typesetter.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pof {

class Stage;
class TextField;

using Callback = std::function<void()>;

enum class Touch { Press, Release, Click, HoverIn, HoverOut };

/// The frames on which a child exists.
class Frames {
public:
    Frames(int frame) : Frames({frame}) {}
    Frames(std::initializer_list<int> frames);
    static Frames range(int first, int last);

    bool contains(int frame) const { return (bits_ >> frame & 1) != 0; }

private:
    std::uint64_t bits_ = 0;
};

/// A node of the scene: a named container of children, painted in order, in units of its own.
/// A `Piece&` stays valid until the end of the event being handled; keep a `PieceRef` for longer.
class Piece : public std::enable_shared_from_this<Piece> {
public:
    using Builder = std::function<void(Piece&)>;

    Piece(Stage& stage, std::string name);
    virtual ~Piece();
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    Stage& stage() const { return stage_; }
    const std::string& name() const { return name_; }
    Piece& setName(std::string name);

    // Children. Each new one goes on top of the others.

    Piece& add(std::string name = {}, Point position = {});
    /// Adds a piece that has no parent yet.
    Piece& adopt(Piece& child);
    TextField& addText(std::string name, const Rect& area, const TextStyle& style, std::string text = {});
    /// The child of that name. Asking for one that is not there is a programming error and throws.
    Piece& operator[](std::string_view name) const;
    TextField& field(std::string_view name) const;
    Piece* find(std::string_view name) const;
    const std::vector<std::shared_ptr<Piece>>& children() const { return children_; }
    Piece* parent() const { return parent_; }
    bool isWithin(const Piece& ancestor) const;
    bool onStage() const;
    void bringToFront();
    /// Takes the piece away for good, with its handlers, ticks and tweens. Twice is harmless.
    void remove();
    void removeChildren();
    /// A leaving piece, and all inside it, runs no handler and no completion any more.
    void setLeaving() { leaving_ = true; }
    bool isLeaving() const;

    // Shapes. They take their place among the children, in the order of the calls.

    Piece& fill(Path path, Paint paint);
    Piece& stroke(Path path, Paint paint, double width);
    /// A soft patch of colour, such as the shadow of a card. See `Drawing::covered`.
    Piece& fillBlurred(Path path, Color color, double blur, const Rect& covered = {});
    const std::shared_ptr<Drawing>& drawing() const { return drawing_; }

    // Frames, numbered from 1.

    /// What `build` adds to the piece exists on those frames only: it keeps its state while the piece
    /// moves between them, and is built afresh after another frame.
    Piece& onFrames(Frames frames, Builder build);
    Piece& setFrame(int frame);
    int frame() const { return frame_; }

    // Place and size, in the units of the parent.

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return {position_.x, position_.y}; }
    Piece& setX(double x) { return change(position_.x, x); }
    Piece& setY(double y) { return change(position_.y, y); }
    Piece& setZ(double z) { return change(position_.z, z); }
    Piece& setPosition(Point position) { return setX(position.x).setY(position.y); }

    double rotation() const { return turns_.z; }
    double rotationX() const { return turns_.x; }
    double rotationY() const { return turns_.y; }
    Piece& setRotation(double degrees) { return change(turns_.z, degrees); }
    Piece& setRotationX(double degrees) { return change(turns_.x, degrees); }
    Piece& setRotationY(double degrees) { return change(turns_.y, degrees); }

    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    Piece& setScaleX(double scale) { return change(scale_.x, scale); }
    Piece& setScaleY(double scale) { return change(scale_.y, scale); }
    Piece& setScale(double scale) { return setScaleX(scale).setScaleY(scale); }

    /// Declares the natural box, in the piece's own units. Size, touch and overlap all come from it.
    Piece& setBox(const Rect& box);
    /// The declared box, or else the one around the piece's content.
    Rect box() const;
    double width() const { return box().w * scale_.x; }
    double height() const { return box().h * scale_.y; }
    Size size() const { return {width(), height()}; }
    Piece& setWidth(double width) { return setScaleX(width / box().w); }
    Piece& setHeight(double height) { return setScaleY(height / box().h); }
    Piece& setSize(Size size) { return setWidth(size.w).setHeight(size.h); }
    // These three keep the natural proportions.
    Piece& scaleToWidth(double width) { return setScale(width / box().w); }
    Piece& scaleToHeight(double height) { return setScale(height / box().h); }
    Piece& scaleToFit(Size room);

    Placement placement() const { return Placement::of(position_, scale_, turns_); }
    /// The `z` of its origin is the depth along the view axis: the larger, the farther.
    Placement stagePlacement() const;
    /// From the piece's units to the window's.
    Affine toStage() const;
    Rect stageBox() const { return toStage().map(box()); }
    bool overlaps(const Piece& other) const { return stageBox().intersects(other.stageBox()); }

    // Look.

    double alpha() const { return alpha_; }
    /// Opacity does not change what can be touched.
    Piece& setAlpha(double alpha);
    bool visible() const { return visible_; }
    /// An invisible piece is neither painted nor touched.
    Piece& setVisible(bool visible) { return change(visible_, visible); }
    const Tint& tint() const { return tint_; }
    Piece& setTint(Color color, double amount = 1) { return change(tint_, Tint{color, amount}); }
    Piece& clearTint() { return change(tint_, Tint{}); }
    const Shadow& shadow() const { return shadow_; }
    /// The silhouette is that of the shapes inside the piece at the time of the call.
    Piece& setShadow(const Shadow& shadow);
    const std::shared_ptr<const Drawing>& silhouette() const { return silhouette_; }
    /// Only what lies within the box of `mask` is painted and touched.
    Piece& setMask(Piece& mask);
    /// The mask's box in the window, if there is a mask.
    std::optional<Rect> maskBox() const;

    // Touch. A piece has one handler for each kind; arming and disarming are safe inside a handler.

    Piece& on(Touch touch, Callback handler);
    Piece& onPress(Callback handler) { return on(Touch::Press, std::move(handler)); }
    Piece& onClick(Callback handler) { return on(Touch::Click, std::move(handler)); }
    Piece& disarm(Touch touch) { return on(touch, nullptr); }
    Piece& disarm();
    /// Disarms the piece and all inside it.
    Piece& disarmAll();
    const Callback& handler(Touch touch) const { return handlers_.at(static_cast<std::size_t>(touch)); }
    bool armed() const;
    bool touchable() const { return touchable_; }
    /// An untouchable piece, and all inside it, lets touches through and keeps its handlers.
    Piece& setTouchable(bool touchable) { return change(touchable_, touchable); }
    bool solid() const { return solid_; }
    /// A solid piece stops touches even when it is not armed: a veil, a backdrop, a dialog.
    Piece& setSolid(bool solid = true) { return change(solid_, solid); }

    // The per-frame tick, 30 times a second while the piece is on stage. A piece has one handler.

    Piece& onTick(Callback handler);
    Piece& stopTick() { return onTick(nullptr); }

protected:
    void changed();

private:
    /// The children that `build` adds share the layer's rank.
    struct Layer {
        Frames frames;
        Builder build;
        int rank;
    };

    template <class T>
    Piece& change(T& property, const T& value) {
        if (property != value) {
            property = value;
            changed();
        }
        return *this;
    }
    void build(const Layer& layer);
    void addShape(Shape shape);
    void addOutlinesTo(Drawing& silhouette, const Affine& map) const;

    Stage& stage_;
    std::string name_;
    Piece* parent_ = nullptr;
    std::vector<std::shared_ptr<Piece>> children_; ///< Sorted by rank.
    std::vector<Layer> layers_;
    int frame_ = 1;
    int rank_ = 0;
    int layer_ = 0; ///< The rank of the parent's layer that built the piece, or 0.
    int lastRank_ = 0;
    int building_ = 0; ///< The rank of the layer being built, or 0.

    Vector3 position_;
    Vector3 turns_;
    Point scale_{1, 1};
    std::optional<Rect> box_;

    std::shared_ptr<Drawing> drawing_;
    double alpha_ = 1;
    bool visible_ = true;
    Tint tint_;
    Shadow shadow_;
    std::shared_ptr<const Drawing> silhouette_;
    std::weak_ptr<Piece> mask_;

    std::array<Callback, 5> handlers_;
    bool touchable_ = true;
    bool solid_ = false;
    bool leaving_ = false;
};

/// Keeps a piece alive, and reads like the piece itself: `menu["btValider"]`, `tweens.to(menu, ...)`.
class PieceRef {
public:
    PieceRef() = default;
    PieceRef(Piece& piece) : piece_(piece.shared_from_this()) {}

    /// Using an empty reference is a programming error and throws.
    Piece& operator*() const;
    Piece* operator->() const { return &**this; }
    operator Piece&() const { return **this; }
    Piece& operator[](std::string_view name) const { return (**this)[name]; }
    explicit operator bool() const { return piece_ != nullptr; }
    bool is(const Piece* piece) const { return piece_.get() == piece; }
    /// Whether it holds a piece that is on stage and not leaving.
    bool shown() const { return piece_ && piece_->onStage() && !piece_->isLeaving(); }

private:
    std::shared_ptr<Piece> piece_;
};

} // namespace pof
