/*
 * Makes the events on the number of an outcome, each from a noun group and a test on an integer.
 * surLeNombre derives the verb forms from the noun group and rejects outcomes without a number;
 * sansCitation then switches off the list of labels where it would only repeat the phrase. Several
 * functions share a test and differ in wording alone, so a change to one test should be weighed
 * against its twins.
 */
#include "banks/Evenements.h"

namespace pof {
namespace {

using std::to_string;

// The noun group must read well after "porte" and "portent", since both forms are made from it:
// "un nombre pair" gives "portent un nombre pair".
Evenement surLeNombre(const std::string& groupeNominal, std::function<bool(int)> condition) {
    return {[condition = std::move(condition)](const Issue& issue) {
                const auto nombre = issue.nombre();
                // Checking for a number first means that a blank outcome also fails the negative
                // events, such as nonMultipleDe.
                return nombre && condition(*nombre);
            },
            groupeNominal, "porte " + groupeNominal, "portent " + groupeNominal};
}

/// For the events whose phrase already names the favourable numbers.
Evenement sansCitation(Evenement evenement) {
    // The event was received by value, so only this copy changes.
    evenement.citeLesIssues = false;
    return evenement;
}

} // namespace

Evenement leNombre(int valeur) {
    return sansCitation(surLeNombre("le nombre " + to_string(valeur), [=](int n) { return n == valeur; }));
}

Evenement unDesNombres(int a, int b) {
    return sansCitation(surLeNombre("le nombre " + to_string(a) + " ou le nombre " + to_string(b),
                                    [=](int n) { return n == a || n == b; }));
}

Evenement differentDe(int valeur) {
    return surLeNombre("un nombre différent de " + to_string(valeur), [=](int n) { return n != valeur; });
}

Evenement pair() {
    // 0 counts as even, which matters for wheels that have a sector marked 0.
    return surLeNombre("un nombre pair", [](int n) { return n % 2 == 0; });
}

Evenement impair() {
    // Compared with 0 rather than 1, because the remainder of a negative odd number is -1 in C++.
    return surLeNombre("un nombre impair", [](int n) { return n % 2 != 0; });
}

Evenement plusGrandQue(int borne) {
    return surLeNombre("un nombre plus grand que " + to_string(borne), [=](int n) { return n > borne; });
}

Evenement plusPetitQue(int borne) {
    return surLeNombre("un nombre plus petit que " + to_string(borne), [=](int n) { return n < borne; });
}

Evenement auMoins(int borne) {
    return surLeNombre("un nombre supérieur ou égal à " + to_string(borne),
                       [=](int n) { return n >= borne; });
}

Evenement auPlus(int borne) {
    return surLeNombre("un nombre inférieur ou égal à " + to_string(borne),
                       [=](int n) { return n <= borne; });
}

Evenement ouPlus(int borne) {
    // Same test as auMoins, bound included; only the words change.
    return surLeNombre(to_string(borne) + " ou plus", [=](int n) { return n >= borne; });
}

Evenement ouMoins(int borne) {
    return surLeNombre(to_string(borne) + " ou moins", [=](int n) { return n <= borne; });
}

Evenement entre(int min, int max) {
    const std::string a = to_string(min), b = to_string(max);
    // Both ends pass the test, as the phrase says: from 2 to 4 keeps 2, 3 and 4.
    return sansCitation(surLeNombre("un nombre de " + a + " à " + b + " (" + a + " et " + b + " compris)",
                                    [=](int n) { return n >= min && n <= max; }));
}

Evenement multipleDe(int k) {
    // k must not be 0, as the remainder would be undefined; this holds for all the tests below
    // that divide by a parameter. 0 is a multiple of every k.
    return surLeNombre("un multiple de " + to_string(k), [=](int n) { return n % k == 0; });
}

Evenement nonMultipleDe(int k) {
    return surLeNombre("un nombre qui n'est pas un multiple de " + to_string(k),
                       [=](int n) { return n % k != 0; });
}

Evenement multipleDesDeux(int a, int b) {
    return surLeNombre("un nombre qui est à la fois multiple de " + to_string(a) + " et de " + to_string(b),
                       [=](int n) { return n % a == 0 && n % b == 0; });
}

Evenement multipleDeLUnOuLAutre(int a, int b) {
    // A number divisible by both passes: with 2 and 3, the numbers 2, 3, 4 and 6 are kept from 1
    // to 6.
    return surLeNombre("un multiple de " + to_string(a) + ", de " + to_string(b) + " ou des deux",
                       [=](int n) { return n % a == 0 || n % b == 0; });
}

Evenement multipleDeMaisPasDe(int a, int b) {
    // With 2 and 4, the numbers from 1 to 8 leave 2 and 6. If a is itself a multiple of b, nothing
    // can pass.
    return surLeNombre("un multiple de " + to_string(a) + " qui n'est pas un multiple de " + to_string(b),
                       [=](int n) { return n % a == 0 && n % b != 0; });
}

Evenement divisiblePar(int k) {
    return surLeNombre("un nombre divisible par " + to_string(k), [=](int n) { return n % k == 0; });
}

Evenement nonDivisiblePar(int k) {
    return surLeNombre("un nombre qui n'est pas divisible par " + to_string(k),
                       [=](int n) { return n % k != 0; });
}

Evenement diviseurDe(int valeur) {
    // The test on 0 must stay first, since it stops the division when an outcome is marked 0. For
    // 6, the numbers 1 to 6 leave 1, 2, 3 and 6.
    return surLeNombre("un diviseur de " + to_string(valeur),
                       [=](int n) { return n != 0 && valeur % n == 0; });
}

Evenement doubleDe(int valeur) {
    // The phrase does not say the result, so the citation stays on and gives it.
    return surLeNombre("le double de " + to_string(valeur), [=](int n) { return n == 2 * valeur; });
}

Evenement dansLaTableDe(int k) {
    // The test has no upper limit and accepts 0, so it is the choice of outcomes that keeps to the
    // printed table.
    return surLeNombre("un résultat de la table de " + to_string(k), [=](int n) { return n % k == 0; });
}

Evenement horsDeLaTableDe(int k) {
    return surLeNombre("un nombre qui n'est pas un résultat de la table de " + to_string(k),
                       [=](int n) { return n % k != 0; });
}

} // namespace pof
