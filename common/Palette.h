#pragma once

#include "common/Color.h"

namespace pof {

// Green marks a right answer and red a wrong one throughout.
inline constexpr Color rouge = 0xEF3A3B;
inline constexpr Color vert = 0x96BA3D;
inline constexpr Color orange = 0xF37421;
inline constexpr Color jaune = 0xFEBE10;
inline constexpr Color bleu = 0x6ACFF6;
inline constexpr Color bleu2 = 0x30BEBC;
inline constexpr Color marron = 0x8D7D7D;
inline constexpr Color violet = 0x6666CC;
inline constexpr Color blanc = 0xFFFFFF;

} // namespace pof
