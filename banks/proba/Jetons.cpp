/*
 * Builds the question bank for urns of tokens that carry a number, a colour or both. One Redaction
 * passes through the urn functions, and its bank grows in call order. That order matters in the
 * Probabilite exercise, where some records are picked again by position and offered at level 3.
 * The middle group of urns depends on the exercise; the first urn and the two urns of nine are
 * common to both.
 */
#include "banks/proba/Redaction.h"

namespace pof {
namespace {

void premiereUrne(Redaction& urnes) {
    // The two lists run in parallel: the tokens are a red 1, a green 2, a blue 2 and a red 3. Red
    // therefore has 2 chances in 4.
    urnes.ajoute(1, nombres({1, 2, 2, 3}, {rouge, vert, bleu, rouge}),
                 {leNombre(1), leNombre(2), leNombre(3), deCouleur(vert), deCouleur(rouge), deCouleur(bleu)});
}

void urnes23(Redaction& urnes) {
    urnes.ajoute(1, nombres({5, 10, 20, 10, 50}, {bleu, rouge, vert, bleu, orange}),
                 {leNombre(5), leNombre(10), leNombre(20), leNombre(50), deCouleur(bleu), deCouleur(rouge),
                  deCouleur(vert), deCouleur(orange)});
    urnes.ajoute(1, nombres({11, 12, 13, 14, 15, 16}, {bleu, rouge, bleu, orange, bleu, rouge}),
                 {leNombre(11), leNombre(13), leNombre(14), leNombre(16), deCouleur(vert), deCouleur(bleu),
                  deCouleur(rouge), deCouleur(orange)});
    urnes.ajoute(1, nombres({7, 3, 7, 3, 7, 1, 3, 7}, {vert, rouge, bleu, vert, orange, vert, rouge, bleu}),
                 {leNombre(7), leNombre(3), leNombre(4), leNombre(1), deCouleur(vert), deCouleur(rouge),
                  deCouleur(orange), deCouleur(bleu)});
    // Red, green and blue are the only colours here, so "red or green" and "not blue" select the
    // same three tokens and share the answer 1/2.
    urnes.ajoute(2, nombres({2, 5, 2, 8, 5, 2}, {rouge, bleu, vert, bleu, rouge, bleu}),
                 {unDesNombres(2, 5), unDesNombres(2, 8), unDesNombres(5, 8), uneDesCouleurs({rouge, vert}),
                  pasDeCouleur(bleu), uneDesCouleurs({bleu, vert}), pasDeCouleur(rouge)});
    urnes.ajoute(2, nombres({3, 4, 8, 10, 12, 15}, {vert, orange, bleu, vert, orange, vert}),
                 {multipleDe(2), multipleDe(5), plusGrandQue(8), plusPetitQue(6), pasDeCouleur(vert),
                  uneDesCouleurs({vert, orange}), pasDeCouleur(orange)});
}

void urnes33(Redaction& urnes) {
    urnes.ajoute(
        1, nombres({3, 4, 7, 10, 12}, {jaune, bleu, bleu, rouge, marron}),
        {pair(), impair(), deCouleur(bleu), deCouleur(rouge), deCouleur(jaune), couleurEt(bleu, pair())});
    // The combined event needs both conditions on one token. Three tokens show 1, but one of them
    // is yellow, so a red 1 has 2 chances in 6.
    urnes.ajoute(1, nombres({1, 4, 1, 7, 4, 1}, {rouge, vert, jaune, rouge, bleu, rouge}),
                 {leNombre(1), leNombre(4), differentDe(4), differentDe(7), deCouleur(rouge),
                  couleurEt(rouge, leNombre(1))});
    // These tokens have colours but no numbers, so both records built on them ask about colours
    // alone. Brown is absent, which makes it the impossible event of level 1.
    const Issues sansNombres = unies({bleu, jaune, bleu, vert, rouge, jaune});
    urnes.ajoute(1, sansNombres,
                 {deCouleur(vert), deCouleur(bleu), deCouleur(jaune), deCouleur(rouge), deCouleur(marron)});
    urnes.ajoute(2, sansNombres,
                 {uneDesCouleurs({bleu, rouge}), uneDesCouleurs({jaune, bleu}), pasDeCouleur(rouge),
                  niCouleurs(bleu, jaune), niCouleurs(rouge, jaune)});
    urnes.ajoute(
        2, nombres({8, 12, 15, 20, 25, 30}, {jaune, vert, jaune, rouge, vert, jaune}),
        {multipleDe(3), multipleDe(5), nonMultipleDe(2), nonMultipleDe(5), couleurEt(jaune, multipleDe(5))});
}

void urnesDeNeuf(Redaction& urnes) {
    urnes.ajoute(
        2,
        nombres({2, 4, 5, 7, 8, 10, 12, 15, 21}, {rouge, bleu, vert, orange, bleu, rouge, bleu, vert, bleu}),
        {multipleDe(2), multipleDe(3), nonMultipleDe(4), plusGrandQue(8), plusPetitQue(10),
         pasDeCouleur(bleu), uneDesCouleurs({rouge, orange}), pasDeCouleur(vert)});
    // Every token is a multiple of 5, which gives a certain event.
    urnes.ajoute(2,
                 nombres({5, 10, 5, 20, 15, 5, 10, 30, 45},
                         {vert, bleu, rouge, rouge, vert, orange, vert, orange, bleu}),
                 {multipleDe(3), multipleDe(5), nonMultipleDe(10), unDesNombres(10, 20), plusPetitQue(10),
                  pasDeCouleur(vert), uneDesCouleurs({bleu, vert}), pasDeCouleur(bleu)});
}

} // namespace

BanqueProba banqueJetons(ExoProba exo) {
    Redaction urnes{objet::jeton, conclusionDe(exo)};
    premiereUrne(urnes);
    exo == ExoProba::Chances ? urnes23(urnes) : urnes33(urnes);
    urnesDeNeuf(urnes);
    // Positions count from 1 in the order of the calls above: 1 is the first urn, 2 to 6 come from
    // urnes33, 7 and 8 from urnesDeNeuf. So 5 to 8 are the last four level 2 records. Adding or
    // moving an urn before them means changing these numbers too.
    if (exo == ExoProba::Probabilite)
        for (std::size_t position : {5, 6, 7, 8})
            urnes.repeteAuNiveau3(position);
    return urnes.banque;
}

} // namespace pof
