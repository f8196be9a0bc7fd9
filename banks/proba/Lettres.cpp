/*
 * Builds the question bank for boxes of letters, one box per word, where a repeated letter counts
 * as often as it occurs. Levels 1 and 2 serve both exercises; for Probabilite, two level 2 boxes
 * are added again at level 3.
 */
#include "banks/proba/Redaction.h"

// Not every pupil counts Y as a vowel: no box that holds one asks for vowels or consonants.
namespace pof {
namespace {

void niveau1(Redaction& boites) {
    boites.ajoute(1, lettres("PAPY"), {laLettre('A'), laLettre('P'), laLettre('Y'), laLettre('I')});
    boites.ajoute(1, lettres("PONT"), {laLettre('P'), voyelle(), consonne(), laLettre('E')});
    boites.ajoute(1, lettres("JARDIN"), {laLettre('J'), voyelle(), consonne(), laLettre('O')});
    // This box holds vowels alone, so a vowel is certain and a consonant impossible.
    boites.ajoute(1, lettres("AEIOUE"), {laLettre('U'), voyelle(), consonne(), laLettre('S')});
    boites.ajoute(1, lettres("BAOBABS"),
                  {laLettre('B'), laLettre('A'), voyelle(), consonne(), laLettre('S')});
    boites.ajoute(1, lettres("MISSIONS"),
                  {laLettre('S'), laLettre('I'), voyelle(), consonne(), laLettre('M')});
    boites.ajoute(1, lettres("DAUPHINS"),
                  {laLettre('H'), laLettre('E'), voyelle(), consonne(), uneDesLettres('A', 'S')});
}

void niveau2(Redaction& boites) {
    // The two word events are the extremes: JARDIN shares no letter with POMME, and all its
    // letters are in JARDINIER.
    boites.ajoute(
        2, lettres("JARDIN"),
        {uneDesLettres('A', 'N'), consonneSauf('R'), lettreDuMot("POMME"), lettreDuMot("JARDINIER")});
    boites.ajoute(2, lettres("FIGURE"), {vaut(1), vautAuMoins(2), vaut(5), voyelle(), consonne()});
    boites.ajoute(2, lettres("ZEBRAKIQ"),
                  {vautAuMoins(1), vautAuMoins(3), vautLUnOuLAutre(5, 10), vautMoinsDe(10), consonneSauf('K'),
                   consonneSauf('Z'), avantLaLettre('I')});
    // Both O's count for "a vowel except A", hence 2/8.
    boites.ajoute(2, lettres("JOHMADOR"),
                  {vaut(5), vautAuMoins(3), vautAuPlus(4), vautMoinsDe(10), consonneSauf('M'),
                   voyelleSauf('A'), avantLaLettre('N')});
    boites.ajoute(2, lettres("CHAMPIGE"),
                  {vaut(3), vautAuMoins(3), vautPlusDe(1), vautMoinsDe(10), consonneSauf('P'),
                   voyelleSauf('E'), avantLaLettre('G')});
}

} // namespace

BanqueProba banqueLettres(ExoProba exo) {
    Redaction boites{objet::lettre, conclusionDe(exo)};
    niveau1(boites);
    niveau2(boites);
    // Level 1 fills positions 1 to 7, so 10 and 11 are ZEBRAKIQ and JOHMADOR. Adding a box before
    // them shifts these positions.
    if (exo == ExoProba::Probabilite)
        for (std::size_t position : {10, 11})
            boites.repeteAuNiveau3(position);
    return boites.banque;
}

} // namespace pof
