#pragma once

#include "common/Color.h"
#include "scene/Geometry.h"

#include <memory>
#include <string>

namespace pof {

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    double size = 24;
    Color color;
    bool bold = false;
    Align align = Align::Centre;
    VAlign valign = VAlign::Middle;

    constexpr TextStyle colored(Color other) const { return {size, other, bold, align, valign}; }
    constexpr TextStyle aligned(Align other) const { return {size, color, bold, other, valign}; }
    constexpr TextStyle left() const { return aligned(Align::Left); }
    constexpr TextStyle right() const { return aligned(Align::Right); }
    constexpr TextStyle top() const { return {size, color, bold, align, VAlign::Top}; }
};

/// The distance between two lines, in font sizes.
inline constexpr double lineSpacing = 1.25;

/// Shaped text, broken into lines, with its top-left corner at the origin.
struct TextBlock {
    virtual ~TextBlock() = default;

    Size size; ///< As wide as its widest line.
    double fontSize = 0;
    int lines = 0;

    /// Accents and tails reach a little out of the block.
    Rect inkBounds() const { return Rect{0, 0, size.w, size.h}.grown(fontSize / 4); }
};

/// The port that shapes and measures plain UTF-8 text.
class Typesetter {
public:
    virtual ~Typesetter() = default;
    /// Breaks lines at "\n", and between words to stay within `width` if it can.
    virtual std::shared_ptr<const TextBlock> set(const std::string& text, const TextStyle& style,
                                                 double width) = 0;
};

} // namespace pof
