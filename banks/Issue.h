#pragma once

#include "common/CodeCarte.h"
#include "common/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace pof {

/// One of the equally likely outcomes of a device: a sector, a face, a tile, a token or a card.
struct Issue {
    /// As the devices take it: a number in digits, a capital letter, a card's code, or nothing.
    std::string etiquette;
    std::optional<Color> couleur;

    std::optional<int> nombre() const;
    std::optional<char> lettre() const;
    /// Only for the outcomes of `cartes`.
    CodeCarte carte() const { return etiquette.c_str(); }
};

using Issues = std::vector<Issue>;

/// Outcomes that carry these numbers and, where given, these colours.
Issues nombres(const std::vector<int>& valeurs, const std::vector<Color>& couleurs = {});
/// One outcome for each capital of the word.
Issues lettres(std::string_view mot, const std::vector<Color>& couleurs = {});
/// Outcomes that differ by their colour alone.
Issues unies(const std::vector<Color>& couleurs);
Issues cartes(const std::vector<CodeCarte>& main);

/// The two lists that the devices take.
std::vector<std::string> etiquettesDe(const Issues& issues);
std::vector<Color> couleursDe(const Issues& issues);

/// What the outcomes of a device are called.
struct Objet {
    std::string_view nom;
    bool feminin = false;
};

namespace objet {
inline constexpr Objet secteur{"secteur"};
inline constexpr Objet face{"face", true};
inline constexpr Objet lettre{"lettre", true};
inline constexpr Objet jeton{"jeton"};
inline constexpr Objet carte{"carte", true};
} // namespace objet

} // namespace pof
