#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pof {

enum class Enseigne { Coeur, Carreau, Pique, Trefle };
enum class Rang { Sept = 7, Huit, Neuf, Dix, Valet, Dame, Roi, As };

/// One card of the 32-card deck. Its code, such as "Ca8", "PD" or "T10", also names its picture.
struct CodeCarte {
    Enseigne enseigne;
    Rang rang;

    constexpr CodeCarte(Enseigne enseigne, Rang rang) : enseigne(enseigne), rang(rang) {}
    /// From a code written in the program; a wrong one is a programming error and throws.
    CodeCarte(const char* code);

    std::string code() const;
    /// What the corners show: "7" to "10", "V", "D", "R" or "A".
    std::string_view indice() const;
    bool estRouge() const { return enseigne == Enseigne::Coeur || enseigne == Enseigne::Carreau; }
    bool estFigure() const { return rang >= Rang::Valet && rang <= Rang::Roi; }

    bool operator==(const CodeCarte&) const = default;
};

/// The whole deck, suit by suit, from the seven to the ace.
const std::vector<CodeCarte>& jeuDe32();

} // namespace pof
