#pragma once

#include <cstdint>

namespace pof {

/// A 24-bit RGB colour with an opacity. Converts from its hexadecimal form: `Color c = 0x1F3A4D`.
struct Color {
    std::uint32_t rgb = 0;
    double alpha = 1;

    constexpr Color() = default;
    constexpr Color(std::uint32_t rgb, double alpha = 1) : rgb(rgb), alpha(alpha) {}

    constexpr int red() const { return static_cast<int>(rgb >> 16 & 0xFF); }
    constexpr int green() const { return static_cast<int>(rgb >> 8 & 0xFF); }
    constexpr int blue() const { return static_cast<int>(rgb & 0xFF); }

    constexpr Color withAlpha(double opacity) const { return {rgb, opacity}; }
    /// The colour `amount` (0 to 1) of the way to `other`; the opacity is kept.
    Color mixed(Color other, double amount) const;
    Color lighter(double amount) const { return mixed(0xFFFFFF, amount); }
    Color darker(double amount) const { return mixed(0x000000, amount); }

    constexpr bool operator==(const Color&) const = default;
};

/// The contrast ratio of two opaque colours, from 1 to 21. Text needs 4.5.
double contrast(Color a, Color b);

} // namespace pof
