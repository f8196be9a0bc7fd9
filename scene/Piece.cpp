/*
 * Keeps the tree of pieces: its ownership, the painting order of siblings, the children that come
 * with each frame, and the sizes and handlers of pieces. A parent holds its children by shared
 * pointer, and the pointer back is cleared when either side ends the link. `children_` stays
 * sorted by `rank_`. Children built by a layer of `onFrames` share its rank and carry it in
 * `layer_`, by which `setFrame` finds them again. The stage must outlive its pieces, since even
 * their destructor uses it.
 */
#include "scene/Piece.h"

#include "scene/Stage.h"
#include "scene/TextField.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pof {

Frames::Frames(std::initializer_list<int> frames) {
    for (int frame : frames)
        bits_ |= std::uint64_t{1} << frame;
}

Frames Frames::range(int first, int last) {
    Frames frames(first);
    for (int frame = first; frame <= last; ++frame)
        frames.bits_ |= std::uint64_t{1} << frame;
    return frames;
}

Piece::Piece(Stage& stage, std::string name) : stage_(stage), name_(std::move(name)) {
    ++stage_.livePieces_;
}

Piece::~Piece() {
    // Others may still hold a child, which must not keep a pointer to a parent that is gone.
    for (const auto& child : children_)
        child->parent_ = nullptr;
    --stage_.livePieces_;
}

Piece& Piece::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

void Piece::changed() {
    ++stage_.revision_;
}

Piece& Piece::add(std::string name, Point position) {
    // The temporary pointer lasts until `adopt` has stored its own, so the returned reference
    // stays valid.
    return adopt(*std::make_shared<Piece>(stage_, std::move(name))).setPosition(position);
}

Piece& Piece::adopt(Piece& child) {
    if (child.parent_)
        throw std::logic_error(child.name_ + " already has a parent");
    child.parent_ = this;
    child.layer_ = building_;
    // Outside a builder, a fresh rank puts the child in front. Inside one, it takes the layer's
    // rank: a layer declared at rank 2 and built after a child of rank 3 was added still goes
    // behind that child.
    child.rank_ = building_ != 0 ? building_ : ++lastRank_;
    // The place after all equal ranks, so children of one layer keep the order in which they were
    // added.
    const auto above =
        std::ranges::upper_bound(children_, child.rank_, {}, [](const auto& c) { return c->rank_; });
    children_.insert(above, child.shared_from_this());
    changed();
    return child;
}

TextField& Piece::addText(std::string name, const Rect& area, const TextStyle& style, std::string text) {
    const auto field = std::make_shared<TextField>(stage_, std::move(name), area, style, std::move(text));
    adopt(*field);
    return *field;
}

Piece* Piece::find(std::string_view name) const {
    // Looks at direct children only; of two with the same name, the one further back is found.
    for (const auto& child : children_)
        if (child->name_ == name)
            return child.get();
    return nullptr;
}

Piece& Piece::operator[](std::string_view name) const {
    if (Piece* child = find(name))
        return *child;
    throw std::logic_error(name_ + " has no child " + std::string(name) + " on frame " +
                           std::to_string(frame_));
}

TextField& Piece::field(std::string_view name) const {
    // Throws std::bad_cast if the child is not a text field.
    return dynamic_cast<TextField&>((*this)[name]);
}

bool Piece::isWithin(const Piece& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool Piece::onStage() const {
    return isWithin(stage_.root());
}

bool Piece::isLeaving() const {
    return leaving_ || (parent_ && parent_->isLeaving());
}

void Piece::bringToFront() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    // Taken even if the piece is already in front: a layer not built yet may hold a higher rank
    // and would otherwise come in above it.
    rank_ = ++parent_->lastRank_;
    if (siblings.back().get() == this)
        return;
    const auto self = std::ranges::find(siblings, shared_from_this());
    std::rotate(self, self + 1, siblings.end());
    changed();
}

void Piece::remove() {
    if (!parent_)
        return;
    // The parent's pointer may be the last one, so the piece is stored here before it leaves the
    // parent's list and can finish this method. It also gives `erase` a value that is not an
    // element of that list.
    stage_.removed_.push_back(shared_from_this());
    std::erase(std::exchange(parent_, nullptr)->children_, stage_.removed_.back());
    // Clears the touch handlers of the whole subtree, so nothing that left the tree still answers.
    disarmAll();
    changed();
}

void Piece::removeChildren() {
    while (!children_.empty())
        children_.back()->remove();
}

Piece& Piece::fill(Path path, Paint paint) {
    addShape({std::move(path), std::move(paint)});
    return *this;
}

Piece& Piece::stroke(Path path, Paint paint, double width) {
    addShape({std::move(path), std::move(paint), width});
    return *this;
}

Piece& Piece::fillBlurred(Path path, Color color, double blur, const Rect& covered) {
    Piece& patch = add();
    // The blur is set before the shape is added, because `Drawing::add` grows the bounds by it.
    // The patch has a child of its own, as a blur holds for a whole drawing.
    patch.drawing_ = std::make_shared<Drawing>(Drawing{.blur = blur, .covered = covered});
    patch.drawing_->add({std::move(path), color});
    return *this;
}

// Shapes that follow each other share one nameless child, and so one item of the display list.
void Piece::addShape(Shape shape) {
    Piece* last = nullptr;
    // Looks for the newest child of the layer being built, or of the piece itself. Outside a
    // builder, whatever took a rank since the last shape, even a layer, makes the search fail, so
    // the new shape goes in front of it.
    for (const auto& child : children_)
        if (child->rank_ == (building_ != 0 ? building_ : lastRank_) && child->layer_ == building_)
            last = child.get();
    // A use count above 1 means that something else, such as a display list, holds the drawing,
    // which must then stay as it is.
    if (!last || !last->drawing_ || last->drawing_->blur > 0 || last->drawing_.use_count() > 1) {
        last = &add();
        last->drawing_ = std::make_shared<Drawing>();
    }
    last->drawing_->add(std::move(shape));
    changed();
}

Piece& Piece::onFrames(Frames frames, Builder build) {
    // This also keeps `layers_` from growing while `build` holds a reference into it.
    if (building_ != 0)
        throw std::logic_error(name_ + " declares frames inside its own frames");
    // The layer takes its rank now, even if it is built much later, and so keeps its place among
    // the siblings.
    layers_.push_back({frames, std::move(build), ++lastRank_});
    if (frames.contains(frame_))
        this->build(layers_.back());
    return *this;
}

void Piece::build(const Layer& layer) {
    building_ = layer.rank;
    layer.build(*this);
    building_ = 0;
}

Piece& Piece::setFrame(int frame) {
    const int before = std::exchange(frame_, frame);
    // Old layers go before new ones are built, so a name used in both finds the new child. A layer
    // that holds both frames is left alone with its children: one for frames 1 to 3 is not rebuilt
    // from 1 to 2.
    for (const Layer& layer : layers_) {
        if (layer.frames.contains(before) && !layer.frames.contains(frame))
            for (const auto& child : std::vector(children_))
                if (child->layer_ == layer.rank)
                    child->remove();
    }
    for (const Layer& layer : layers_)
        if (!layer.frames.contains(before) && layer.frames.contains(frame))
            build(layer);
    return *this;
}

Piece& Piece::setBox(const Rect& box) {
    return change(box_, std::optional(box));
}

Rect Piece::box() const {
    if (box_)
        return *box_;
    // A blurred drawing does not count, so a glow leaves the size as it is. Hidden children do
    // count.
    Rect content = drawing_ && drawing_->blur == 0 ? drawing_->bounds : Rect{};
    for (const auto& child : children_)
        content = content.united(child->placement().flat().map(child->box()));
    return content;
}

Piece& Piece::scaleToFit(Size room) {
    const Rect natural = box();
    // The smaller ratio keeps the proportions: 100 by 50 in a room of 60 by 60 gives 0.6. The box
    // must not be empty, as its sides are divisors.
    return setScale(std::min(room.w / natural.w, room.h / natural.h));
}

Placement Piece::stagePlacement() const {
    return parent_ ? parent_->stagePlacement() * placement() : placement();
}

Affine Piece::toStage() const {
    return stage_.perspective.project(stagePlacement());
}

Piece& Piece::setAlpha(double alpha) {
    return change(alpha_, std::clamp(alpha, 0.0, 1.0));
}

Piece& Piece::setShadow(const Shadow& shadow) {
    constexpr double sharpest = 6; // A sharper shadow takes a large image, and is only seen as one fades in.
    auto silhouette = std::make_shared<Drawing>(Drawing{.blur = std::max(shadow.blur, sharpest)});
    // The outlines are copied as they are now, so shapes added later need another call. A clear
    // colour collects none, which leaves no silhouette to paint.
    if (shadow.color.alpha > 0)
        addOutlinesTo(*silhouette, {});
    silhouette_ = silhouette->shapes.empty() ? nullptr : std::move(silhouette);
    shadow_ = shadow;
    changed();
    return *this;
}

void Piece::addOutlinesTo(Drawing& silhouette, const Affine& map) const {
    if (drawing_ && drawing_->blur == 0)
        for (const Shape& shape : drawing_->shapes)
            silhouette.add({shape.path.mapped(map), Color{}, shape.strokeWidth});
    // Children that do not show cast no shadow; the others are mapped into the coordinates of the
    // piece that has it.
    for (const auto& child : children_)
        if (child->visible_ && child->alpha_ > 0)
            child->addOutlinesTo(silhouette, map * child->placement().flat());
}

Piece& Piece::setMask(Piece& mask) {
    // Held weakly, so a mask does not live on for the pieces it clips.
    mask_ = mask.weak_from_this();
    changed();
    return *this;
}

std::optional<Rect> Piece::maskBox() const {
    const auto mask = mask_.lock();
    // A removed mask may still be alive but has no parent; it then stops clipping.
    return mask && mask->parent_ ? std::optional(mask->stageBox()) : std::nullopt;
}

Piece& Piece::on(Touch touch, Callback handler) {
    handlers_.at(static_cast<std::size_t>(touch)) = std::move(handler);
    changed();
    return *this;
}

Piece& Piece::disarm() {
    handlers_.fill(nullptr);
    changed();
    return *this;
}

Piece& Piece::disarmAll() {
    for (const auto& child : children_)
        child->disarmAll();
    return disarm();
}

bool Piece::armed() const {
    return std::ranges::any_of(handlers_, [](const Callback& handler) { return handler != nullptr; });
}

Piece& Piece::onTick(Callback handler) {
    stage_.clock.setTick(*this, std::move(handler));
    return *this;
}

Piece& PieceRef::operator*() const {
    if (!piece_)
        throw std::logic_error("an empty PieceRef was used");
    return *piece_;
}

} // namespace pof
