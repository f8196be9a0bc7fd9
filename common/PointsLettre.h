#pragma once

#include <array>

namespace pof {

/// The points printed on the tile of a capital letter. The tiles show them and the banks count with them.
constexpr int pointsLettre(char lettre) {
    // clang-format off
    //                          A  B  C  D  E  F  G  H  I  J  K  L  M  N  O  P  Q   R  S  T  U  V  W   X   Y   Z
    constexpr std::array points{1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 10, 10, 10, 10};
    // clang-format on
    return points.at(static_cast<std::size_t>(lettre - 'A'));
}

} // namespace pof
