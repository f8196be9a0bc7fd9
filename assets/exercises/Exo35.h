#pragma once

#include "assets/guidee/Page.h"

// What the pictures of exercise 35 and its game agree on.
namespace pof::exo35 {

inline const std::vector<int> valeursRoue{10, 20, 30, 40, 50};
inline const std::vector<Color> couleursRoue{rouge, vert, jaune, marron, orange};

constexpr bool gagne(int valeurRoue, Color jeton) {
    return valeurRoue > 30 && jeton == vert;
}

/// The frames of the panel `infos`, which tell where the game stands.
enum Infos { Pret = 1, JetonATirer, Gagne, Perdu };

/// A token that is only shown.
void jeton(Piece& p, const std::string& nom, Point centre, double diametre, Color couleur);

/// The second half of the lesson: a letter, then a token.
std::vector<page::Page> pagesDeLArbre();

} // namespace pof::exo35
