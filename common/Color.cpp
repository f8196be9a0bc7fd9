/*
 * Blends colours channel by channel and computes the WCAG contrast ratio from their relative
 * luminances.
 */
#include "common/Color.h"

#include <algorithm>
#include <cmath>

namespace pof {
namespace {

double luminance(Color color) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

} // namespace

Color Color::mixed(Color other, double amount) const {
    const auto channel = [t = std::clamp(amount, 0.0, 1.0)](int from, int to) {
        return static_cast<std::uint32_t>(std::lround(from + (to - from) * t));
    };
    return {channel(red(), other.red()) << 16 | channel(green(), other.green()) << 8 |
                channel(blue(), other.blue()),
            alpha};
}

double contrast(Color a, Color b) {
    const double ratio = (luminance(a) + 0.05) / (luminance(b) + 0.05);
    // The larger of the ratio and its inverse makes the order of the arguments irrelevant: black
    // against white gives 0.05 / 1.05, about 0.048, whose inverse is 21.
    return std::max(ratio, 1 / ratio);
}

} // namespace pof
