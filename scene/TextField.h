#pragma once

#include "scene/Piece.h"

namespace pof {

/// Plain text in a rectangle. It wraps at the rectangle's width and shrinks until it fits.
class TextField : public Piece {
public:
    /// `area` is in the parent's units; the field's position is its top-left corner.
    TextField(Stage& stage, std::string name, const Rect& area, const TextStyle& style, std::string text);

    const std::string& text() const { return text_; }
    TextField& setText(std::string text);
    const TextStyle& style() const { return style_; }

    /// The width of the text at its full size, with no wrapping.
    double textWidth() const;
    /// Makes the field exactly as wide as `textWidth`, keeping its left edge.
    TextField& sizeToText();

    /// The text as it is painted; nothing when it is empty.
    const std::shared_ptr<const TextBlock>& block() const;
    /// Where the text is painted, in the field's own units.
    Rect textBox() const;
    /// Whether the text does not fit even at the smallest size, and is cut.
    bool overflows() const;

private:
    bool fits(const TextBlock& block) const;

    std::string text_;
    TextStyle style_;
    mutable std::shared_ptr<const TextBlock> block_;
};

} // namespace pof
