/*
 * Builds the question bank for wheels whose sectors carry numbers, colours or both. The functions
 * share one Redaction, including its conclusion, which niveau1 switches to Probabilite after the
 * first wheel. That setting then holds for the later levels, so niveau1 has to run first. Level 3
 * is added for Probabilite alone.
 */
#include "banks/proba/Redaction.h"

namespace pof {
namespace {

std::vector<Color> sixSecteurs() {
    return {rouge, jaune, bleu, rouge, vert, bleu};
}

// Three blue, two red, two green and one yellow sector. Several wheels of eight rely on this
// order, so a change here moves the answers of them all.
std::vector<Color> huitSecteurs() {
    return {bleu, rouge, vert, bleu, jaune, rouge, bleu, vert};
}

// Gives, in order: blue 1, red 2, green 3, blue 4, yellow 1, red 5, blue 2, green 3. It serves in
// niveau2 and again in niveau3.
Issues roueDe1A5() {
    return nombres({1, 2, 3, 4, 1, 5, 2, 3}, huitSecteurs());
}

void niveau1(Redaction& roues) {
    roues.ajoute(1, nombres({1, 2, 1, 3}, {rouge, bleu, jaune, bleu}),
                 {leNombre(1), leNombre(2), leNombre(3), deCouleur(rouge), deCouleur(bleu), deCouleur(jaune),
                  deCouleur(vert)});
    // Only the first wheel may speak of chances.
    roues.conclusion = Conclusion::Probabilite;
    // Here 0 is an ordinary label with one chance in 5; the impossible event is blue.
    roues.ajoute(1, nombres({5, 10, 0, 5, 20}, {vert, jaune, vert, jaune, rouge}),
                 {leNombre(5), leNombre(10), leNombre(0), leNombre(20), deCouleur(vert), deCouleur(jaune),
                  deCouleur(rouge), deCouleur(bleu)});
    roues.ajoute(1, nombres({4, 7, 4, 2, 7, 4}, sixSecteurs()),
                 {leNombre(2), leNombre(4), leNombre(7), leNombre(5), deCouleur(rouge), deCouleur(jaune),
                  deCouleur(bleu), deCouleur(vert)});
    roues.ajoute(1, nombres({10, 20, 30, 10, 40, 25, 20, 15}, huitSecteurs()),
                 {leNombre(40), leNombre(10), leNombre(20), leNombre(25), deCouleur(bleu), deCouleur(rouge),
                  deCouleur(jaune), deCouleur(vert)});
}

void niveau2(Redaction& roues, ExoProba exo) {
    const bool exo23 = exo == ExoProba::Chances;
    const Issues troisNombres = nombres({2, 5, 8, 2, 5, 8}, sixSecteurs());
    // With the numbers 2, 5 and 8, "at most 5" and "less than 8" both select four sectors of the
    // six, so the exercise changes the wording but not the answer of 2/3.
    roues.ajoute(2, troisNombres,
                 {plusGrandQue(2), plusPetitQue(5), auMoins(8), exo23 ? auPlus(5) : plusPetitQue(8),
                  plusGrandQue(5), auMoins(2)});
    roues.ajoute(2, troisNombres,
                 {uneDesCouleurs({rouge, vert}), uneDesCouleurs({rouge, bleu}), uneDesCouleurs({jaune, vert}),
                  uneDesCouleurs({bleu, jaune}), uneDesCouleurs({vert, bleu})});
    // The comparison is strict: 40 is the largest number, so "more than 40" is impossible.
    roues.ajoute(
        2, nombres({3, 20, 12, 40, 15, 28}, {vert, orange, bleu, vert, marron, orange}),
        {pair(), multipleDe(3), multipleDe(10), plusPetitQue(15), plusGrandQue(3), plusGrandQue(40)});
    roues.ajoute(2, nombres({5, 30, 15, 10, 35, 25}, {jaune, bleu, jaune, rouge, jaune, bleu}),
                 {uneDesCouleurs({jaune, rouge}), uneDesCouleurs({bleu, jaune}),
                  uneDesCouleurs({rouge, bleu}), multipleDe(10), multipleDe(5)});
    // Counts as level 1 in one exercise and level 2 in the other. Coming after level 2 records
    // does no harm, since the draw filters on the level and not on the position.
    roues.ajoute(exo23 ? 1 : 2, roueDe1A5(),
                 {plusGrandQue(2), auMoins(2), plusGrandQue(4), plusPetitQue(2),
                  uneDesCouleurs({bleu, rouge}), uneDesCouleurs({vert, jaune}), uneDesCouleurs({rouge, vert}),
                  couleurEt(bleu, leNombre(1))});
}

void niveau3(Redaction& roues) {
    // "Green and 3" needs both on one sector and finds two; "yellow or 3" adds the yellow 1 to the
    // two green 3s and finds three of the eight.
    roues.ajoute(3, roueDe1A5(),
                 {couleurEt(vert, leNombre(3)), couleurOu(jaune, leNombre(3)), entre(2, 4),
                  couleurOu(bleu, leNombre(1)), couleurOu(rouge, leNombre(2))});
    roues.ajoute(3, unies(huitSecteurs()),
                 {pasDeCouleur(bleu), pasDeCouleur(rouge), niCouleurs(rouge, vert),
                  uneDesCouleurs({bleu, jaune, vert}), niCouleurs(bleu, vert)});
    roues.ajoute(3, nombres({12, 8, 15, 18, 21, 12, 10, 27}, huitSecteurs()),
                 {multipleDe(3), multipleDe(4), horsCouleurEt(bleu, multipleDe(2)), multipleDesDeux(2, 3),
                  multipleDeLUnOuLAutre(2, 3)});
    // The multiples of 7 are 14, 63, 35 and 56; leaving out the even ones keeps 63 and 35, so the
    // last event has 2 chances in 8.
    roues.ajoute(
        3,
        nombres({14, 45, 25, 63, 27, 35, 56, 81}, {orange, bleu, vert, marron, orange, bleu, vert, marron}),
        {multipleDe(9), multipleDe(7), multipleDe(5), multipleDeLUnOuLAutre(2, 5),
         multipleDeMaisPasDe(7, 2)});
}

} // namespace

BanqueProba banqueRoues(ExoProba exo) {
    Redaction roues{objet::secteur,
                    exo == ExoProba::Chances ? Conclusion::ChancesEnLigne : Conclusion::Probabilite};
    niveau1(roues);
    niveau2(roues, exo);
    if (exo == ExoProba::Probabilite)
        niveau3(roues);
    return roues.banque;
}

} // namespace pof
