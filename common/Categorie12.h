#pragma once

#include <array>

namespace pof {

/// The devices of exercise 12. Their numbers are those of the menu, the tabs and the saved progress.
enum class Categorie12 { De = 1, Pieces, Roue, Cible, Urne, Lettres, Cartes };

inline constexpr std::array categories12{Categorie12::De,    Categorie12::Pieces, Categorie12::Roue,
                                         Categorie12::Cible, Categorie12::Urne,   Categorie12::Lettres,
                                         Categorie12::Cartes};
inline constexpr int nbExemples12 = 4;

constexpr int numero(Categorie12 categorie) {
    return static_cast<int>(categorie);
}

} // namespace pof
