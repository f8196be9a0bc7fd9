/*
 * Checks the wording of events: the noun phrase shown to a pupil, and the sentence that counts how
 * many of a device's outcomes realise the event. Both change with the device, which gives the noun
 * and its gender, and with the count.
 */
#include "banks/Evenements.h"

#include <gtest/gtest.h>

namespace pof {
namespace {

TEST(Evenements, WordsAgreeWithTheCountAndWithTheDevice) {
    // Numbers and colours pair up by position, so 12 and 3 are orange and both 5s are green;
    // orange and odd leaves only the 3.
    const Issues urne = nombres({12, 3, 5, 5}, {orange, orange, vert, vert});
    struct Case {
        Evenement evenement;
        Objet objet;
        const char* phrase;
        const char* constat;
    };
    for (const Case& c : std::vector<Case>{
             {multipleDe(3), objet::face, "un multiple de 3",
              "2 faces sur 4 portent un multiple de 3 (3 et 12)"},
             {leNombre(3), objet::jeton, "le nombre 3", "1 jeton sur 4 porte le nombre 3"},
             {leNombre(7), objet::face, "le nombre 7", "Aucune des 4 faces ne porte le nombre 7"},
             {deCouleur(bleu), objet::secteur, "un secteur bleu", "Aucun des 4 secteurs n'est bleu"},
             {uneDesCouleurs({vert, orange}), objet::jeton, "un jeton vert ou orange",
              "Les 4 jetons sont verts ou orange"},
             {couleurEt(orange, impair()), objet::jeton, "un jeton orange qui porte un nombre impair",
              "1 jeton sur 4 est orange et porte un nombre impair (3)"}}) {
        EXPECT_EQ(c.evenement.phrase(c.objet), c.phrase);
        EXPECT_EQ(c.evenement.constat(urne, c.objet), c.constat);
    }
}

TEST(Evenements, ABlankOutcomeRealisesNothingAboutNumbersOrLetters) {
    // These outcomes have a colour only. Reading the missing number as 0 would make them even and
    // smaller than 5.
    for (const Evenement& evenement : {pair(), nonMultipleDe(3), plusPetitQue(5), consonne()})
        EXPECT_TRUE(evenement.favorables(unies({rouge, bleu})).empty()) << evenement.groupeNominal;
}

} // namespace
} // namespace pof
