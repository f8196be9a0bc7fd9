/*
 * Builds the question bank for six-sided dice in one exercise. The level functions share one
 * Redaction and append to it through ajoute, which takes the faces of a die and the events asked
 * about it and works out the texts and fractions. A face that occurs twice is listed twice, so it
 * weighs double. Level 3 is filled for Probabilite alone; asking choisirQuestion for level 3 in
 * the other bank throws.
 */
#include "banks/proba/Redaction.h"

namespace pof {
namespace {

Issues deOrdinaire() {
    return nombres({1, 2, 3, 4, 5, 6});
}

/// The same kind of event for each of these numbers.
std::vector<Evenement> pourChacun(Evenement (*evenement)(int), const std::vector<int>& valeurs) {
    std::vector<Evenement> evenements;
    evenements.reserve(valeurs.size());
    for (int valeur : valeurs)
        evenements.push_back(evenement(valeur));
    return evenements;
}

/// "More than k", then "k or more", for four successive numbers.
std::vector<Evenement> comparaisonsDepuis(int premier) {
    std::vector<Evenement> evenements;
    // Pairs the strict and the inclusive comparison so that the boundary matters. From 3, on the
    // die 3, 3, 3, 4, 4, 6, "more than 3" has three faces but "3 or more" has six, and the last
    // pair ends with "more than 6", which is impossible.
    for (int k = premier; k < premier + 4; ++k)
        evenements.insert(evenements.end(), {plusGrandQue(k), auMoins(k)});
    return evenements;
}

void niveau1(Redaction& des) {
    des.ajoute(1, deOrdinaire(), pourChacun(leNombre, {1, 2, 3, 4, 5, 6, 7}));
    des.ajoute(1, nombres({1, 1, 2, 4, 4, 6}), pourChacun(leNombre, {1, 3, 2, 4, 5, 6}));
    des.ajoute(1, nombres({2, 2, 2, 3, 3, 5}),
               {leNombre(2), leNombre(3), leNombre(6), leNombre(5), plusPetitQue(7)});
    des.ajoute(1, nombres({1, 4, 4, 6, 6, 6}),
               {leNombre(1), leNombre(2), leNombre(4), leNombre(6), plusGrandQue(6)});
    des.ajoute(1, nombres({1, 2, 3, 3, 5, 5}), pourChacun(leNombre, {1, 2, 3, 5, 4}));
}

void niveau2(Redaction& des, ExoProba exo) {
    des.ajoute(2, deOrdinaire(), {pair(), impair(), multipleDe(3), multipleDe(5)});
    des.ajoute(2, nombres({1, 2, 2, 3, 4, 4}), {pair(), impair(), multipleDe(4), multipleDe(5)});
    // Both choices hold for the same two faces, 4 and 6, so the answer is 1/3 in either exercise
    // and only the wording changes.
    des.ajoute(2, nombres({3, 3, 3, 3, 4, 6}),
               {pair(), impair(), multipleDe(3), exo == ExoProba::Chances ? auMoins(4) : plusGrandQue(3)});
    des.ajoute(2, deOrdinaire(), {pair(), impair(), multipleDe(2), auMoins(3)});
    des.ajoute(2, nombres({1, 1, 3, 3, 3, 6}), comparaisonsDepuis(1));
    des.ajoute(2, nombres({1, 2, 2, 4, 5, 5}), comparaisonsDepuis(2));
    des.ajoute(2, nombres({3, 3, 3, 4, 4, 6}), comparaisonsDepuis(3));
}

void niveau3(Redaction& des) {
    des.ajoute(3, deOrdinaire(),
               {differentDe(6), multipleDe(2), nonMultipleDe(2), multipleDe(3), nonMultipleDe(3)});
    des.ajoute(3, deOrdinaire(),
               {differentDe(1), divisiblePar(3), nonDivisiblePar(3), divisiblePar(5), nonDivisiblePar(5)});
    const Issues sans1Ni5 = nombres({2, 3, 3, 4, 6, 6});
    des.ajoute(3, sans1Ni5,
               {differentDe(3), multipleDe(3), nonMultipleDe(3), multipleDe(4), nonMultipleDe(4)});
    des.ajoute(3, sans1Ni5,
               {differentDe(4), divisiblePar(2), nonDivisiblePar(2), divisiblePar(3), nonDivisiblePar(3)});
    // Repeated faces count separately: the divisors of 6 here are 1, 1, 2, 3, 3, giving 5/6, while
    // 7 keeps just the two 1s, giving 2/6.
    des.ajoute(3, nombres({1, 1, 2, 3, 3, 5}), pourChacun(diviseurDe, {6, 7, 8, 9, 10}));
    des.ajoute(3, deOrdinaire(), pourChacun(diviseurDe, {12, 13, 14, 15, 16}));
}

} // namespace

BanqueProba banqueDes(ExoProba exo) {
    Redaction des{objet::face, conclusionDe(exo)};
    niveau1(des);
    niveau2(des, exo);
    if (exo == ExoProba::Probabilite)
        niveau3(des);
    return des.banque;
}

} // namespace pof
