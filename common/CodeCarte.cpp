/*
 * Writes a card as a short text code and finds the card again from such a code, over a deck built
 * on first use. A code is not parsed: the lookup writes out the code of one card after another and
 * compares, so reading and writing cannot disagree.
 */
#include "common/CodeCarte.h"

#include <array>
#include <stdexcept>

namespace pof {
namespace {

CodeCarte carteDuCode(std::string_view code) {
    for (const CodeCarte& carte : jeuDe32())
        if (carte.code() == code)
            return carte;
    throw std::logic_error("no card has the code " + std::string(code));
}

} // namespace

CodeCarte::CodeCarte(const char* code) : CodeCarte(carteDuCode(code)) {}

std::string CodeCarte::code() const {
    constexpr std::array lettres{"C", "Ca", "P", "T"};
    return lettres.at(static_cast<std::size_t>(enseigne)) + std::string(indice());
}

std::string_view CodeCarte::indice() const {
    constexpr std::array indices{"7", "8", "9", "10", "V", "D", "R", "A"};
    // Ranks count from 7, so subtracting Sept gives the place in the table: Valet is 11, and 11 -
    // 7 = 4 picks "V".
    return indices.at(static_cast<std::size_t>(rang) - static_cast<std::size_t>(Rang::Sept));
}

const std::vector<CodeCarte>& jeuDe32() {
    static const std::vector<CodeCarte> jeu = [] {
        std::vector<CodeCarte> cartes;
        for (Enseigne enseigne : {Enseigne::Coeur, Enseigne::Carreau, Enseigne::Pique, Enseigne::Trefle})
            for (int rang = static_cast<int>(Rang::Sept); rang <= static_cast<int>(Rang::As); ++rang)
                cartes.emplace_back(enseigne, static_cast<Rang>(rang));
        return cartes;
    }();
    return jeu;
}

} // namespace pof
