/*
 * Makes the events on playing cards, each pairing a test on the card with its French wording. The
 * public functions choose article, gender and plural, then pass the words and the test to
 * surLaCarte, which adds the verb. autreCarteQue works differently: it negates an event already
 * made, words and test together.
 */
#include "banks/Evenements.h"

#include <array>

namespace pof {
namespace {

// Takes the noun group in the singular and in the plural, articles included. The condition runs on
// issue.carte() with no check first, so these events belong with outcomes that are cards. Labels
// are not cited in explanations.
Evenement surLaCarte(const std::string& une, const std::string& plusieurs,
                     std::function<bool(CodeCarte)> condition) {
    return {[condition = std::move(condition)](const Issue& issue) { return condition(issue.carte()); }, une,
            "est " + une, "sont " + plusieurs, false};
}

std::string unRang(Rang rang) {
    return (rang == Rang::Dame ? "une " : "un ") + nomRang(rang);
}

} // namespace

std::string nomRang(Rang rang, bool pluriel) {
    constexpr std::array noms{"Sept", "Huit", "Neuf", "Dix", "Valet", "Dame", "Roi", "As"};
    // The rank counted from Sept is the index, so the table must follow the order of the
    // enumeration: six above Sept gives "Roi". A rank outside the table makes at() throw.
    const std::string nom = noms.at(static_cast<std::size_t>(rang) - static_cast<std::size_t>(Rang::Sept));
    // Only the ranks from Valet to Roi take an s, which relies on Dame lying between them.
    return pluriel && rang >= Rang::Valet && rang <= Rang::Roi ? nom + "s" : nom;
}

std::string nomEnseigne(Enseigne enseigne, bool pluriel) {
    constexpr std::array singuliers{"Cœur", "Carreau", "Pique", "Trèfle"};
    constexpr std::array pluriels{"Cœurs", "Carreaux", "Piques", "Trèfles"};
    return (pluriel ? pluriels : singuliers).at(static_cast<std::size_t>(enseigne));
}

Evenement laCarte(CodeCarte carte) {
    // Dame is feminine and As starts with a vowel, hence "la Dame de Pique" but "l'As de Pique".
    const char* article = carte.rang == Rang::Dame ? "la " : carte.rang == Rang::As ? "l'" : "le ";
    const std::string nom = article + nomRang(carte.rang) + " de " + nomEnseigne(carte.enseigne);
    return surLaCarte(nom, nom, [=](CodeCarte c) { return c == carte; });
}

Evenement deRang(Rang rang) {
    return surLaCarte(unRang(rang), "des " + nomRang(rang, true),
                      [=](CodeCarte c) { return c.rang == rang; });
}

Evenement unDesRangs(Rang a, Rang b) {
    return surLaCarte(unRang(a) + " ou " + unRang(b),
                      "des " + nomRang(a, true) + " ou des " + nomRang(b, true),
                      [=](CodeCarte c) { return c.rang == a || c.rang == b; });
}

Evenement carteRouge() {
    return surLaCarte("une carte rouge", "des cartes rouges", &CodeCarte::estRouge);
}

Evenement carteNoire() {
    return surLaCarte("une carte noire", "des cartes noires", std::not_fn(&CodeCarte::estRouge));
}

Evenement figure() {
    return surLaCarte("une figure (Valet, Dame ou Roi)", "des figures (Valets, Dames et Rois)",
                      &CodeCarte::estFigure);
}

Evenement dEnseigne(Enseigne enseigne) {
    return surLaCarte("un " + nomEnseigne(enseigne), "des " + nomEnseigne(enseigne, true),
                      [=](CodeCarte c) { return c.enseigne == enseigne; });
}

Evenement deRangEtCouleur(Rang rang, bool estRouge) {
    // "rouge" is the same in both genders, so only "noir" has to agree with Dame. The plural then
    // just adds an s: "des Dames noires".
    const std::string couleur = estRouge ? " rouge" : rang == Rang::Dame ? " noire" : " noir";
    return surLaCarte(unRang(rang) + couleur, "des " + nomRang(rang, true) + couleur + "s",
                      [=](CodeCarte c) { return c.rang == rang && c.estRouge() == estRouge; });
}

// The plural of the event received must start with "sont ", since that many characters are cut:
// "sont des Rois" becomes "ne sont pas des Rois".
Evenement autreCarteQue(const Evenement& cartes) {
    const std::string negation = "n'est pas " + cartes.groupeNominal;
    return {std::not_fn(cartes.realisePar), "une carte qui " + negation, negation,
            "ne sont pas " + cartes.auPluriel.substr(std::string_view("sont ").size()), false};
}

} // namespace pof
