#include "banks/Francais.h"

namespace pof {

std::string quantite(int nombre, std::string_view nom) {
    return std::to_string(nombre) + " " + std::string(nom) + (nombre > 1 ? "s" : "");
}

std::string enumere(const std::vector<std::string>& mots, std::string_view conjonction) {
    std::string texte;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        if (i > 0)
            texte += i + 1 < mots.size() ? ", " : " " + std::string(conjonction) + " ";
        texte += mots[i];
    }
    return texte;
}

} // namespace pof
