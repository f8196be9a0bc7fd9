/*
 * Sets text into a box, shrinking it until it fits. The typeset block is made on first request and
 * cached; setText and sizeToText drop it, and textBox and overflows are worked out from it.
 */
#include "scene/TextField.h"

#include "scene/Stage.h"

#include <algorithm>
#include <cmath>

namespace pof {
namespace {

constexpr double shrinkStep = 0.94;
constexpr double smallestShare = 0.25;
constexpr double unlimitedWidth = 1e5;

} // namespace

TextField::TextField(Stage& stage, std::string name, const Rect& area, const TextStyle& style,
                     std::string text)
    : Piece(stage, std::move(name)), text_(std::move(text)), style_(style) {
    setBox({0, 0, area.w, area.h}).setPosition({area.x, area.y});
}

TextField& TextField::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        block_.reset();
        changed();
    }
    return *this;
}

double TextField::textWidth() const {
    return stage().typesetter.set(text_, style_, unlimitedWidth)->size.w;
}

TextField& TextField::sizeToText() {
    // A text 40.3 wide gives a box 42 wide.
    setBox({0, 0, std::ceil(textWidth()) + 1, box().h});
    block_.reset();
    return *this;
}

const std::shared_ptr<const TextBlock>& TextField::block() const {
    if (block_ || text_.empty())
        return block_;
    TextStyle style = style_;
    // The full size is tried first, then 94% of the last one: 20, 18.8, 17.67. No try goes below a
    // quarter of the full size, so the last block is kept even if it does not fit.
    do {
        block_ = stage().typesetter.set(text_, style, box().w);
        style.size *= shrinkStep;
    } while (!fits(*block_) && style.size >= smallestShare * style_.size);
    return block_;
}

// A single line needs no room for the spacing above and below it.
bool TextField::fits(const TextBlock& block) const {
    return block.size.w <= box().w + 0.5 &&
           (block.lines == 1 ? block.fontSize : block.size.h) <= box().h + 0.5;
}

bool TextField::overflows() const {
    return block() && !fits(*block());
}

Rect TextField::textBox() const {
    const Size size = block() ? block()->size : Size{};
    const auto share = [](auto alignment) { return static_cast<int>(alignment) / 2.0; };
    const Point corner{(box().w - size.w) * share(style_.align), (box().h - size.h) * share(style_.valign)};
    // Overflowing text starts at the top left corner: its spare room is negative and would push
    // centred text out past that edge.
    return overflows() ? Rect{0, 0, size.w, size.h} : Rect{corner.x, corner.y, size.w, size.h};
}

} // namespace pof
