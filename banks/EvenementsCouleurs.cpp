/*
 * Makes the events on the colour of an outcome, alone or combined with an event on its number.
 * Names come from one table through nomCouleur, and the simple colour events are the bricks of the
 * combined ones. The combined events join both the tests and the words of their two parts, so the
 * parts must be complete events. The "{}" left in the phrases is filled later by
 * Evenement::phrase.
 */
#include "banks/Evenements.h"

#include "banks/Francais.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pof {
namespace {

struct Adjectif {
    Color couleur;
    const char* singulier;
    const char* pluriel;
};

// A colour must be listed here before an event can name it, since nomCouleur throws for the
// others. Both forms are spelled out because "orange" and "marron" take no s.
constexpr std::array adjectifs{Adjectif{rouge, "rouge", "rouges"},   Adjectif{vert, "vert", "verts"},
                               Adjectif{orange, "orange", "orange"}, Adjectif{jaune, "jaune", "jaunes"},
                               Adjectif{bleu, "bleu", "bleus"},      Adjectif{marron, "marron", "marron"},
                               Adjectif{violet, "violet", "violets"}};

std::string alternative(const std::vector<Color>& couleurs, bool pluriel) {
    std::vector<std::string> noms;
    noms.reserve(couleurs.size());
    for (Color couleur : couleurs)
        noms.push_back(nomCouleur(couleur, pluriel));
    return enumere(noms, "ou");
}

// The test keeps copies of both events, so it outlives the temporaries passed in. `liaison` joins
// the noun group to the verb of the number: "un {} rouge" and " qui " give "un {} rouge qui porte
// un nombre pair". Whether labels are cited follows the number event, as the colour alone never
// asks for it.
Evenement lesDeux(const Evenement& couleur, const Evenement& nombre, const std::string& liaison) {
    return {[=](const Issue& issue) { return couleur.realisePar(issue) && nombre.realisePar(issue); },
            couleur.groupeNominal + liaison + nombre.auSingulier,
            couleur.auSingulier + " et " + nombre.auSingulier, couleur.auPluriel + " et " + nombre.auPluriel,
            nombre.citeLesIssues};
}

} // namespace

std::string nomCouleur(Color couleur, bool pluriel) {
    const auto adjectif = std::ranges::find(adjectifs, couleur, &Adjectif::couleur);
    if (adjectif == adjectifs.end())
        throw std::logic_error("this colour has no name");
    return pluriel ? adjectif->pluriel : adjectif->singulier;
}

Evenement deCouleur(Color couleur) {
    return uneDesCouleurs({couleur});
}

Evenement uneDesCouleurs(const std::vector<Color>& couleurs) {
    const std::string nom = alternative(couleurs, false);
    // The colour is tested for presence before it is read, so an outcome without one never
    // realises this event.
    return {
        [=](const Issue& issue) { return issue.couleur && std::ranges::count(couleurs, *issue.couleur) > 0; },
        "un {} " + nom, "est " + nom, "sont " + alternative(couleurs, true), false};
}

Evenement pasDeCouleur(Color couleur) {
    const std::string negation = "n'est pas " + nomCouleur(couleur);
    // An absent colour differs from any colour, so an outcome without one does realise this event,
    // unlike those of uneDesCouleurs.
    return {[=](const Issue& issue) { return issue.couleur != couleur; }, "un {} qui " + negation, negation,
            "ne sont pas " + nomCouleur(couleur, true), false};
}

Evenement niCouleurs(Color a, Color b) {
    const std::string negation = "n'est ni " + nomCouleur(a) + " ni " + nomCouleur(b);
    return {[=](const Issue& issue) { return issue.couleur != a && issue.couleur != b; },
            "un {} qui " + negation, negation,
            "ne sont ni " + nomCouleur(a, true) + " ni " + nomCouleur(b, true), false};
}

Evenement couleurEt(Color couleur, const Evenement& nombre) {
    return lesDeux(deCouleur(couleur), nombre, " qui ");
}

Evenement horsCouleurEt(Color couleur, const Evenement& nombre) {
    // The phrase of pasDeCouleur already holds a "qui", so the second clause needs "et qui".
    return lesDeux(pasDeCouleur(couleur), nombre, " et qui ");
}

// The "or" is inclusive, in the test as in the words: with rouge and an even number, a red 4
// counts once, like a red 3 or a blue 4.
Evenement couleurOu(Color couleur, const Evenement& nombre) {
    const Evenement teinte = deCouleur(couleur);
    const std::string inclusif = " (ou les deux)";
    return {[=](const Issue& issue) { return teinte.realisePar(issue) || nombre.realisePar(issue); },
            "un {} qui " + teinte.auSingulier + " ou qui " + nombre.auSingulier + inclusif,
            teinte.auSingulier + " ou " + nombre.auSingulier + inclusif,
            teinte.auPluriel + " ou " + nombre.auPluriel + inclusif, false};
}

} // namespace pof
