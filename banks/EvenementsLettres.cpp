/*
 * Makes the events on the letter of an outcome: the letter itself, its class, its place in the
 * alphabet or its points. Most go through surLaLettre, which reads the letter and guards against
 * its absence; deLaClasse and valant add the wording shared by a family. Letters are compared as
 * capitals without accents.
 */
#include "banks/Evenements.h"

#include "banks/Francais.h"
#include "common/PointsLettre.h"

namespace pof {
namespace {

bool estVoyelle(char lettre) {
    // Only capitals are found here, so a lowercase vowel would pass for a consonant.
    return std::string_view("AEIOUY").find(lettre) != std::string_view::npos;
}

Evenement surLaLettre(const std::string& groupeNominal, const std::string& auSingulier,
                      const std::string& auPluriel, std::function<bool(char)> condition) {
    // The presence test comes first, so an outcome without a letter fails even the negative
    // conditions: it is neither a vowel nor a consonant.
    return {[condition = std::move(condition)](const Issue& issue) {
                const auto lettre = issue.lettre();
                return lettre && condition(*lettre);
            },
            groupeNominal, auSingulier, auPluriel};
}

/// `classe` is "voyelle" or "consonne".
Evenement deLaClasse(const std::string& classe, std::function<bool(char)> condition) {
    // The plural starts with "sont des ", the prefix that Evenement::groupe cuts off to get
    // "voyelles".
    return surLaLettre("une " + classe, "est une " + classe, "sont des " + classe + "s",
                       std::move(condition));
}

Evenement sauf(const Evenement& classe, char lettre) {
    const std::string nom(1, lettre);
    // The class is tested as well as the letter, because an absent letter also differs from
    // `lettre` and would otherwise be accepted.
    return {[=](const Issue& issue) { return classe.realisePar(issue) && issue.lettre() != lettre; },
            classe.groupeNominal + " autre que " + nom, classe.auSingulier + " autre que " + nom,
            classe.auPluriel + " autres que " + nom};
}

// `valeur` must read well after the verb, as in "vaut au moins 3 points". The condition receives
// the points of the letter, not the letter.
Evenement valant(const std::string& valeur, std::function<bool(int)> condition) {
    return surLaLettre("une lettre qui vaut " + valeur, "vaut " + valeur, "valent " + valeur,
                       [condition = std::move(condition)](char l) { return condition(pointsLettre(l)); });
}

} // namespace

Evenement laLettre(char lettre) {
    const std::string nom(1, lettre);
    // An absent letter equals no character, so no presence test is needed. The sentence already
    // names the letter, hence no citation.
    return {[=](const Issue& issue) { return issue.lettre() == lettre; }, "la lettre " + nom, "est un " + nom,
            "sont des " + nom, false};
}

Evenement uneDesLettres(char a, char b) {
    // The explicit std::string matters: adding a char to a literal would move a pointer instead of
    // joining text.
    return {[=](const Issue& issue) { return issue.lettre() == a || issue.lettre() == b; },
            std::string("la lettre ") + a + " ou la lettre " + b, std::string("est un ") + a + " ou un " + b,
            std::string("sont des ") + a + " ou des " + b, false};
}

Evenement voyelle() {
    return deLaClasse("voyelle", estVoyelle);
}

Evenement consonne() {
    return deLaClasse("consonne", std::not_fn(estVoyelle));
}

Evenement voyelleSauf(char lettre) {
    return sauf(voyelle(), lettre);
}

Evenement consonneSauf(char lettre) {
    return sauf(consonne(), lettre);
}

Evenement lettreDuMot(const std::string& mot) {
    // The word is captured by copy, as the event can outlive the argument. An empty word matches
    // no letter.
    return surLaLettre("une lettre du mot " + mot, "est dans le mot " + mot, "sont dans le mot " + mot,
                       [=](char l) { return mot.find(l) != std::string::npos; });
}

Evenement avantLaLettre(char lettre) {
    const std::string place = std::string("avant ") + lettre + " dans l'alphabet";
    // Strict comparison of character codes, which follow the alphabet for capitals: before D come
    // A, B and C, not D itself.
    return surLaLettre("une lettre placée " + place, "est placée " + place, "sont placées " + place,
                       [=](char l) { return l < lettre; });
}

Evenement apresLaLettre(char lettre) {
    const std::string place = std::string("après ") + lettre + " dans l'alphabet";
    return surLaLettre("une lettre placée " + place, "est placée " + place, "sont placées " + place,
                       [=](char l) { return l > lettre; });
}

Evenement vaut(int points) {
    return valant("exactement " + quantite(points, "point"), [=](int p) { return p == points; });
}

Evenement neVautPas(int points) {
    const std::string valeur = quantite(points, "point");
    // Built without valant, since the negation surrounds the verb: "ne vaut pas", "ne valent pas".
    return surLaLettre("une lettre qui ne vaut pas " + valeur, "ne vaut pas " + valeur,
                       "ne valent pas " + valeur, [=](char l) { return pointsLettre(l) != points; });
}

Evenement vautLUnOuLAutre(int a, int b) {
    // Only the second number carries the unit: "1 ou 3 points".
    return valant(std::to_string(a) + " ou " + quantite(b, "point"), [=](int p) { return p == a || p == b; });
}

Evenement vautAuMoins(int points) {
    return valant("au moins " + quantite(points, "point"), [=](int p) { return p >= points; });
}

Evenement vautAuPlus(int points) {
    return valant(quantite(points, "point") + " ou moins", [=](int p) { return p <= points; });
}

Evenement vautPlusDe(int points) {
    // Strict, unlike vautAuMoins: a letter worth 3 points is "au moins 3" but not "plus de 3".
    return valant("plus de " + quantite(points, "point"), [=](int p) { return p > points; });
}

Evenement vautMoinsDe(int points) {
    return valant("moins de " + quantite(points, "point"), [=](int p) { return p < points; });
}

} // namespace pof
