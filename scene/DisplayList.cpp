/*
 * Flattens the tree of pieces into a list of items in device pixels, and compares two such lists
 * to find what to repaint. The walk goes from parent to children and passes the context by value,
 * so what a piece changes reaches its descendants but not its siblings. A piece's shadow comes
 * first, then its own drawing or text, then its children, which gives the order from back to
 * front. Each item goes through `add`, which drops those that cannot show.
 */
#include "scene/DisplayList.h"

#include "scene/Stage.h"

#include <algorithm>

namespace pof {
namespace {

/// What a piece inherits from its ancestors.
struct Context {
    Placement placement;
    double alpha = 1;
    Tint tint;
    // In device pixels, unlike the placement, which gets its perspective and pixel ratio in
    // `visit`.
    Rect clip;
};

class Flattener {
public:
    Flattener(const Stage& stage, double pixelRatio)
        : stage_(stage), toDevice_(Affine::placing({}, pixelRatio)) {}

    DisplayList run() {
        visit(stage_.root(), {.clip = toDevice_.map(Rect{0, 0, stage_.size.w, stage_.size.h})});
        return std::move(list_);
    }

private:
    void visit(const Piece& piece, Context context) {
        constexpr double faintest = 0.004;
        context.alpha *= piece.alpha();
        // Alphas multiply down the tree, so a faint or hidden piece cuts off its whole subtree:
        // 0.05 inside 0.05 gives 0.0025 and is skipped.
        if (!piece.visible() || context.alpha < faintest)
            return;
        context.placement = context.placement * piece.placement();
        if (const auto mask = piece.maskBox())
            context.clip = context.clip.intersected(toDevice_.map(*mask));
        const Affine transform = toDevice_ * stage_.perspective.project(context.placement);

        // Done before the piece's own tint joins the context: the shadow takes the tints of the
        // ancestors only.
        if (piece.silhouette())
            addShadow(piece, transform, context);
        context.tint = context.tint.over(piece.tint());
        if (piece.drawing())
            add({.drawing = piece.drawing(), .transform = transform}, piece.drawing()->bounds, context);
        else if (const auto* field = dynamic_cast<const TextField*>(&piece))
            addText(*field, transform, context);
        for (const auto& child : piece.children())
            visit(*child, context);
    }

    void addShadow(const Piece& piece, const Affine& transform, Context context) {
        const Shadow& shadow = piece.shadow();
        context.alpha *= shadow.color.alpha;
        context.tint = context.tint.over({shadow.color, 1});
        // Shadow angles start at the right and polar ones at the top, hence the 90: angle 0 at
        // distance 5 moves by (5, 0). The offset is applied inside the piece's transform, so it
        // turns and scales with the piece.
        const Affine offset = Affine::placing(Point::polar(shadow.distance, shadow.angle + 90));
        add({.drawing = piece.silhouette(), .transform = transform * offset}, piece.silhouette()->bounds,
            context);
    }

    void addText(const TextField& field, const Affine& transform, Context context) {
        const auto& block = field.block();
        if (!block)
            return;
        if (field.overflows())
            context.clip = context.clip.intersected(transform.map(field.box()));
        const Rect box = field.textBox();
        add({.text = block,
             .textColor = field.style().color,
             .transform = transform * Affine::placing({box.x, box.y})},
            block->inkBounds(), context);
    }

    void add(DisplayItem item, const Rect& extent, const Context& context) {
        constexpr double edgeSmoothing = 2;
        const Rect painted = item.transform.map(extent);
        item.bounds = painted.grown(edgeSmoothing).intersected(context.clip);
        // `painted` is tested too, because growing an empty rectangle by 2 on each side makes it 4
        // by 4.
        if (painted.empty() || item.bounds.empty())
            return;
        item.alpha = context.alpha;
        item.tint = context.tint;
        item.clip = context.clip;
        list_.push_back(std::move(item));
    }

    const Stage& stage_;
    Affine toDevice_;
    DisplayList list_;
};

} // namespace

bool DisplayItem::hides(const Rect& area) const {
    if (!drawing || drawing->blur > 0 || alpha < 1 || transform.b != 0 || transform.c != 0)
        return false;
    // The first shape is enough, as later ones are painted over it.
    const Shape& shape = drawing->shapes.front();
    const Rect extent = shape.path.bounds();
    const bool opaque = shape.strokeWidth == 0 && shape.paint.kind == Paint::Kind::Flat &&
                        shape.paint.colors.front().alpha == 1;
    // The points are compared in order, so a rectangle that starts at another corner is not
    // recognised.
    return opaque && transform.map(extent).intersected(clip).contains(area) &&
           shape.path.points() == rectangle(extent).points();
}

DisplayList flatten(const Stage& stage, double pixelRatio) {
    return Flattener(stage, pixelRatio).run();
}

Rect damage(const DisplayList& before, const DisplayList& after) {
    auto [old, now] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    // The search from the back stops where the common head ends, so no item counts twice: from A
    // to A A, the head takes the first A and the second one is damage.
    const auto [oldTail, nowTail] = std::mismatch(before.rbegin(), std::reverse_iterator(old), after.rbegin(),
                                                  std::reverse_iterator(now));

    // Between the common head and tail, items are paired in order and a pair that differs is damaged.
    Rect area;
    for (; old != oldTail.base() && now != nowTail.base(); ++old, ++now)
        if (*old != *now)
            area = area.united(old->bounds).united(now->bounds);
    // Items left over on one side were removed or added. From A B C to A C, only the bounds of B
    // remain.
    for (; old != oldTail.base(); ++old)
        area = area.united(old->bounds);
    for (; now != nowTail.base(); ++now)
        area = area.united(now->bounds);
    return area;
}

} // namespace pof
