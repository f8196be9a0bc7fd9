/*
 * Turns typed text into a fraction, or into the reason why it cannot be judged. Each reader checks
 * for empty fields first, then for unreadable numbers, then for impossible values, and fills
 * `valeur` only when all checks pass. Whether the probability is the expected one is left to the
 * caller.
 */
#include "exercises/flow/ReponseProba.h"

#include "ui/Clavier.h"

namespace pof {
namespace {

constexpr auto superieureA1 = "Une probabilité ne peut pas être supérieure à 1 !!";

/// One number from 0 to `certitude`, as a fraction over 10000.
ReponseProba lireUnNombre(const std::string& texte, int certitude, const char* tropGrand) {
    if (texte == Clavier::vide)
        return {"Saisis un nombre avant de valider la réponse !"};
    const auto nombre = lireNombre(texte);
    if (!nombre)
        return {"La réponse n'est pas écrite correctement !"};
    if (*nombre > certitude)
        return {tropGrand};
    // A common scale for both notations: 25 with `certitude` 100 and 0.25 with `certitude` 1 both
    // give 2500 over 10000. Finer digits are lost in the rounding.
    return {.valeur = {arrondi(10000 * *nombre / certitude), 10000}};
}

} // namespace

ReponseProba lireChances(const std::string& chances, const std::string& total) {
    if (chances == Clavier::vide || total == Clavier::vide)
        return {"Complète les deux valeurs avant de valider la réponse !"};
    const auto a = lireNombre(chances), b = lireNombre(total);
    if (!a || !b)
        return {"Au moins l'une des valeurs n'est pas correctement écrite !"};
    // Checked before the comparison, so that 3 chances out of 0 are refused for the zero and not
    // for being too many.
    if (*b == 0)
        return {"Le nombre d'issues d'une expérience aléatoire ne peut pas être nul !"};
    if (*a > *b)
        return {chances + " chances sur " + total + ", ça n'est pas possible !!"};
    return {.valeur = {arrondi(*a), arrondi(*b)}};
}

ReponseProba lireFraction(const std::string& numerateur, const std::string& denominateur) {
    if (numerateur == Clavier::vide || denominateur == Clavier::vide)
        return {"Complète le numérateur et le dénominateur de la fraction avant de valider la réponse !"};
    const auto a = lireNombre(numerateur), b = lireNombre(denominateur);
    if (!a || !b)
        return {"Le numérateur et/ou le dénominateur ne sont pas écrits correctement !"};
    if (*a > *b)
        return {superieureA1};
    if (*b == 0)
        return {"Le dénominateur d'une fraction ne peut pas être nul..."};
    return {.valeur = {arrondi(*a), arrondi(*b)}};
}

ReponseProba lireDecimal(std::string texte) {
    // `texte` is a copy, so the comma can be replaced without touching the caller's text: "0,25"
    // is read as "0.25".
    std::ranges::replace(texte, ',', '.');
    return lireUnNombre(texte, 1, superieureA1);
}

ReponseProba lirePourcentage(const std::string& texte) {
    return lireUnNombre(texte, 100, "Une probabilité ne peut pas être supérieure à 100% !!");
}

} // namespace pof
