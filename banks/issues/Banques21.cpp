/*
 * Lists the experiments of exercise 21 for five kinds of device and turns them into questions. A
 * bank pairs its devices with the events asked about them, and questionsIssues works out the boxes
 * and the right answers by testing the events, so no answer is written by hand. Questions follow
 * the lists, device by device and then event by event. An event that 0 realises, on a device
 * showing 0, makes the whole bank throw.
 */
#include "banks/issues/Banques21.h"

#include "banks/Evenements.h"

namespace pof {

std::vector<QuestionIssues> arrayDe21() {
    // One die takes all 23 events, so the bank has 23 questions with the same six boxes. For
    // diviseurDe(10) the answers come out as 1, 2 and 5.
    const Experience de{nombres({1, 2, 3, 4, 5, 6}),
                        {pair(),           impair(),        multipleDe(2),   multipleDe(3),   multipleDe(5),
                         nonMultipleDe(3), diviseurDe(4),   diviseurDe(6),   diviseurDe(10),  diviseurDe(12),
                         diviseurDe(15),   plusGrandQue(2), plusGrandQue(4), plusGrandQue(5), plusPetitQue(2),
                         plusPetitQue(4),  plusPetitQue(7), ouPlus(2),       ouPlus(4),       ouPlus(5),
                         ouMoins(2),       ouMoins(4),      ouMoins(6)}};
    return questionsIssues(objet::face, {de});
}

std::vector<QuestionIssues> arrayRoue21() {
    // A number may stand on several sectors yet gets one box: 12, 7, 18, 12, 9, 21 gives five. The
    // first wheel has five numbers for four colours, which leaves 30 without one. On the last two
    // wheels, an event such as pair() would throw because 0 is even.
    const std::vector<Experience> roues{
        {nombres({10, 15, 20, 25, 30}, {rouge, vert, bleu, jaune}),
         {multipleDe(5), multipleDe(10), multipleDe(4), impair(), divisiblePar(3), plusGrandQue(20),
          ouMoins(25)}},
        {nombres({12, 7, 18, 12, 9, 21}, {bleu, orange, vert, jaune, rouge, marron}),
         {pair(), multipleDe(3), divisiblePar(9), plusPetitQue(9)}},
        {nombres({2, 5, 8, 2, 5, 11}, {jaune, rouge, bleu, jaune, rouge, vert}),
         {pair(), ouPlus(5), nonDivisiblePar(4)}},
        {nombres({6, 14, 6, 35, 24, 6}, {vert, orange, vert, bleu, rouge, jaune}),
         {multipleDe(7), divisiblePar(6), impair()}},
        {nombres({0, 3, 10, 45, 8, 50}, {marron, jaune, rouge, bleu, orange, vert}),
         {impair(), nonDivisiblePar(5)}},
        {nombres({0, 100, 20, 50, 20, 5}, {marron, rouge, bleu, vert, bleu, jaune}),
         {ouPlus(20), nonDivisiblePar(10)}},
    };
    return questionsIssues(objet::secteur, roues);
}

std::vector<QuestionIssues> arrayLettres21() {
    // nePasObtenir flips the answers, not the boxes: ONZE offers O, N, Z and E, and refusing a
    // vowel leaves N and Z. KAKI has three boxes, as its second K adds none.
    const std::vector<Experience> boites{
        {lettres("LOUP"), {voyelle(), lettreDuMot("POMME")}},
        {lettres("KAKI"), {voyelle(), vaut(5)}},
        {lettres("ONZE"), {vautPlusDe(3), nePasObtenir(voyelle())}},
        {lettres("RADAR"), {consonne(), lettreDuMot("CANARD")}},
        {lettres("JOUET"), {vaut(1), nePasObtenir(lettreDuMot("TORTUE"))}},
        {lettres("BANANE"), {voyelle(), lettreDuMot("BALLON")}},
        {lettres("OISEAU"), {voyelle(), nePasObtenir(lettreDuMot("MAISON"))}},
        {lettres("CHIMIE"), {vautAuMoins(3), voyelle()}},
        {lettres("CHOCOLAT"), {nePasObtenir(consonne()), lettreDuMot("CHEVAL"), vautMoinsDe(3)}},
        {lettres("PAPILLON"), {consonne(), lettreDuMot("LAPIN")}},
    };
    return questionsIssues(objet::lettre, boites);
}

std::vector<QuestionIssues> arrayJetons21() {
    // Tokens are told apart by label, whatever their colour: 14 and 72 are both orange but remain
    // two outcomes.
    const std::vector<Experience> urnes{
        {nombres({3, 6, 9, 12}, {rouge, bleu, vert, jaune}), {pair(), doubleDe(6), dansLaTableDe(3)}},
        {nombres({14, 41, 27, 72}, {orange, vert, bleu, orange}), {impair(), plusGrandQue(27)}},
        {nombres({8, 16, 18, 30, 32}, {jaune, rouge, bleu, vert, marron}),
         {doubleDe(16), dansLaTableDe(8), horsDeLaTableDe(4)}},
        {nombres({5, 20, 35, 52, 60}, {vert, vert, orange, bleu, rouge}), {multipleDe(10), plusPetitQue(52)}},
        {nombres({21, 27, 42, 49, 54, 63}, {bleu, jaune, rouge, vert, orange, marron}),
         {dansLaTableDe(7), horsDeLaTableDe(9), impair()}},
        {nombres({4, 10, 16, 22, 30, 48}, {rouge, rouge, jaune, jaune, bleu, bleu}),
         {pair(), multipleDe(4), plusGrandQue(20)}},
        {lettres("AEMT", {jaune, bleu, rouge, vert}), {consonne(), apresLaLettre('D')}},
        {lettres("RIFUB", {vert, orange, bleu, rouge, jaune}), {voyelle(), avantLaLettre('K')}},
        {lettres("OCSEHV", {bleu, rouge, marron, jaune, vert, orange}), {consonne(), apresLaLettre('O')}},
        {lettres("NAGPIL", {orange, vert, jaune, bleu, rouge, vert}), {voyelle(), avantLaLettre('M')}},
    };
    return questionsIssues(objet::jeton, urnes);
}

std::vector<QuestionIssues> arrayCartes21() {
    using enum Enseigne;
    using enum Rang;
    // The codes go into the question's values, while the boxes and answers carry the phrase that
    // nomDe makes for each card.
    const std::vector<Experience> mains{
        {cartes({"CR", "P7", "CaD", "TR", "C10", "PA"}),
         {deRang(Roi), carteRouge(), figure(), dEnseigne(Pique)}},
        {cartes({"TA", "CaV", "P9", "CA", "T8", "PV"}),
         {deRang(As), carteNoire(), unDesRangs(Valet, As), dEnseigne(Trefle)}},
        {cartes({"CD", "Ca8", "PD", "C7", "TV", "CaR"}),
         {figure(), unDesRangs(Sept, Dame), dEnseigne(Carreau)}},
    };
    return questionsIssues(objet::carte, mains);
}

} // namespace pof
