/*
 * Builds the targets of a marble question, the question itself, its wording and a bag that answers
 * it. `newQuestionSac` stores a target and an event in a `QuestionSac`; `enonce` and `ecrit` then
 * give the texts, and `calculeRepartitionBilles` the counts of marbles. Targets stay unreduced on
 * that path, because the denominator is also the size of the bag.
 */
#include "exercises/level3/QuestionSac.h"

#include "common/Nombres.h"

namespace pof {
namespace {

using enum CouleurBille;

/// Question n of level 3 takes entry n, so the first and the last never come.
const PhraseBille& phraseDuNiveau3(int numQuestion) {
    static const std::array<PhraseBille, 12> arrayPhrasesBilles{{
        {"d'obtenir une bille bleue ou verte", {Rouge, true}},
        {"d'obtenir une bille bleue ou rouge", {Verte, true}},
        {"d'obtenir une bille rouge ou verte", {Bleue, true}},
        {"de ne pas obtenir une bille rouge", {Rouge, true}},
        {"de ne pas obtenir une bille verte", {Verte, true}},
        {"de ne pas obtenir une bille bleue", {Bleue, true}},
        {"d'obtenir une bille rouge", {Rouge}},
        {"d'obtenir une bille verte", {Verte}},
        {"d'obtenir une bille bleue", {Bleue}},
        {"d'obtenir une bille qui n'est pas rouge", {Rouge, true}},
        {"d'obtenir une bille qui n'est pas verte", {Verte, true}},
        {"d'obtenir une bille qui n'est pas bleue", {Bleue, true}},
    }};
    return arrayPhrasesBilles.at(numQuestion);
}

std::vector<CouleurBille> deuxCouleurs(Hasard& hasard) {
    const double premiere = hasard.zelbo(0, 2, 1, 3);
    const double seconde = hasard.zelbo(0, 2, 1, premiere);
    return {couleursDesBilles.at(arrondi(premiere)), couleursDesBilles.at(arrondi(seconde))};
}

/// The shortest form of `entier` / `unite`, a power of ten.
std::string aVirgule(int entier, int unite) {
    // Adding `unite` keeps the leading zeros: 50 over 1000 gives "1050", then "050", and "0,05" in
    // the end.
    std::string decimales = std::to_string(unite + entier % unite).substr(1);
    // When all the digits are zeros, the search gives npos and npos + 1 wraps to 0, so the whole
    // text goes and no comma is written.
    decimales.erase(decimales.find_last_not_of('0') + 1);
    return std::to_string(entier / unite) + (decimales.empty() ? "" : "," + decimales);
}

} // namespace

std::string QuestionSac::enonce() const {
    if (niveau == 3)
        return "La probabilité " + phrase.texte + " doit être égale à :";
    return "On veut que la probabilité d'obtenir\n une bille " + adjectif(colorRef.front()) +
           " soit égale à :";
}

std::string QuestionSac::ecrit(Fraction proba) const {
    // 1/8 gives 125 thousandths, written "0,125" over 1000 or "12,5%" over 10.
    const int milliemes = arrondi(1000.0 * proba.numerateur / proba.denominateur);
    return enPourcentage ? aVirgule(milliemes, 10) + "%" : aVirgule(milliemes, 1000);
}

std::vector<Fraction> probaBilles(int niveau) {
    std::vector<Fraction> cibles;
    if (niveau == 1) {
        // Equal values such as 1/2 and 2/4 are not merged, since they call for bags of different
        // sizes; 0 and 1 never occur.
        for (int num = 1; num < maxBilles(1); ++num)
            for (int deno = num + 1; deno <= maxBilles(1); ++deno)
                cibles.push_back({num, deno});
        return cibles;
    }
    for (const char* decimal : {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1",
                                "0.25", "0.75", "0.125", "0.375", "0.625", "0.875"})
        cibles.push_back(Dec2Frac8ou10(decimal));
    return cibles;
}

QuestionSac newQuestionSac(int niveau, int numQuestion, Fraction cible, Hasard& hasard) {
    QuestionSac question{.niveau = niveau, .maProba = cible, .enPourcentage = numQuestion % 2 == 1};
    if (niveau == 3) {
        question.colorRef = question.steppers = {Bleue, Verte, Rouge};
        question.phrase = phraseDuNiveau3(numQuestion);
    } else {
        question.colorRef = question.steppers = deuxCouleurs(hasard);
        // Shuffled after the steppers have taken their copy, so the first stepper is not bound to
        // be the colour asked for.
        hasard.melange(question.colorRef);
        const CouleurBille demandee = question.colorRef.front();
        question.phrase = {"d'obtenir une bille " + adjectif(demandee), {demandee}};
    }
    return question;
}

Billes calculeRepartitionBilles(const QuestionSac& question, Hasard& hasard) {
    const auto [num, deno] = question.maProba;
    const auto [couleur, contraire] = question.phrase.evenement;
    // For a contrary event the named colour gets the rest: 3/8 for "not red" asks for 8 - 3 = 5
    // red marbles.
    if (question.niveau == 3)
        return completeAuHasard(couleur, contraire ? deno - num : num, deno, hasard);
    Billes sac;
    sac[couleur] = num;
    // The two colours must differ, or this count would replace the one above.
    sac[question.colorRef.back()] = deno - num;
    return sac;
}

} // namespace pof
