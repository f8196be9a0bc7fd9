/*
 * Checks the marble questions against a second, independent reading of their wording. `fits`
 * judges a colouring from the phrase and the zone, and the exhaustive test compares it with the
 * verdict for every way to colour the marbles. The other tests pin down the exact French
 * explanations, the example chosen for small totals, and the range of questions that are drawn.
 */
#include "devices/QuestionBilles.h"

#include <gmock/gmock.h>

#include <set>

namespace pof {
namespace {

using enum CouleurBille;
using enum ZoneProba;

/// Works from the words of the event alone.
bool fits(const QuestionBilles& question, const Billes& billes) {
    // Counts the marbles whose colour is named in the phrase; the rest are bad. With 2 good out of
    // 6, `bad` is 4 and only the second place is true, so only the zone numbered 2 fits. For a
    // total above zero exactly one place is true.
    int good = 0;
    for (const CouleurBille couleur : couleursDesBilles)
        good += question.phrase().find(adjectif(couleur)) != std::string::npos ? billes[couleur] : 0;
    const int bad = billes.total() - good;
    const std::array places{good == 0, 0 < good && good < bad, good == bad, 0 < bad && bad < good, bad == 0};
    return places.at(numero(question.zone) - 1);
}

void checkEveryColouring(const QuestionBilles& question, Hasard& hasard) {
    const int total = question.nbBilles;
    SCOPED_TRACE(question.phrase() + ", " + nomDeZone(question.zone) + ", " + std::to_string(total));
    // The third colour takes what is left, so each split of the total is met once: 15 of them for
    // 4 marbles, 55 for 9.
    for (int blue = 0; blue <= total; ++blue)
        for (int green = 0; blue + green <= total; ++green) {
            const Billes billes{{blue, green, total - blue - green}};
            const VerdictBilles verdict = calculProba25(question, billes, hasard);
            ASSERT_EQ(verdict.juste, fits(question, billes));
            // The example must fit even when the answer was right, since this runs for every
            // colouring.
            ASSERT_TRUE(fits(question, verdict.exemple));
            ASSERT_EQ(verdict.exemple.total(), total);
            // The total alone would let a negative number through: 5, -1 and 0 also add up to 4.
            ASSERT_THAT(verdict.exemple.nombres, testing::Each(testing::Ge(0)));
        }
}

TEST(QuestionBilles, EveryVerdictIsExactAndEveryExampleIsRight) {
    Hasard hasard(1);
    // An odd total cannot be split into equal halves, so no example could exist for that zone and
    // the combination is skipped.
    for (int total = 4; total <= 9; ++total)
        for (const ZoneProba zone : toutesLesZones)
            for (const CouleurBille couleur : couleursDesBilles)
                for (const bool contraire : {false, true})
                    if (zone != UneChanceSurDeux || total % 2 == 0)
                        checkEveryColouring({total, {couleur, contraire}, zone}, hasard);
}

TEST(QuestionBilles, ReasonSaysWhatToColour) {
    // The second value of an event, when true, turns it into "not this colour". Seven marbles, not
    // green, in `PeuProbable` need 1 to 3 that are not green, hence the 4 to 6 green ones in the
    // text. The messages are compared whole, so the leading spaces and the double space before one
    // exclamation mark are part of what is expected.
    const std::pair<QuestionBilles, std::string> cases[] = {
        {{5, {Verte}, Impossible}, "il ne fallait colorier aucune bille en vert !"},
        {{5, {Verte, true}, Impossible}, "il fallait colorier toutes les billes en vert !"},
        {{5, {Bleue, true}, Certain}, "il ne fallait colorier aucune bille en bleu !"},
        {{6, {Rouge}, UneChanceSurDeux}, "il fallait colorier la moitié des billes en rouge !"},
        {{6, {Bleue, true}, UneChanceSurDeux},
         "il fallait colorier la moitié des billes en rouge ou en vert (et l'autre moitié en bleu) !"},
        {{4, {Rouge}, PeuProbable}, " tu ne pouvais colorier qu'une seule bille en rouge !"},
        {{8, {Bleue}, PeuProbable}, "tu pouvais colorier de 1 à 3 billes en bleu !"},
        {{4, {Verte, true}, PeuProbable},
         "il fallait colorier une bille en rouge ou bleu (et 3 billes en vert) !"},
        {{5, {Bleue, true}, PeuProbable},
         "il fallait colorier 2 billes en vert ou rouge (et 3 billes en bleu) !"},
        {{5, {Rouge, true}, PeuProbable},
         "il fallait colorier 2 billes en vert ou bleu (et 3 billes en rouge) !"},
        {{7, {Verte, true}, PeuProbable},
         "tu pouvais colorier entre 4 et 6 billes en vert (et le reste en bleu ou rouge) !"},
        {{6, {Verte, true}, UneChanceSurDeux},
         "il fallait colorier la moitié des billes en rouge ou en bleu (et l'autre moitié en vert) !"},
        {{4, {Verte}, Probable}, "il fallait colorier 3 billes en vert (et une bille en rouge ou bleu) !"},
        {{5, {Verte}, Probable},
         "il fallait colorier 3 ou 4 billes en vert (et le reste en rouge ou bleu) !"},
        {{8, {Bleue}, Probable},
         "tu pouvais colorier entre 5 et 7 billes en bleu (et le reste en rouge ou vert) !"},
        {{4, {Verte, true}, Probable},
         " tu ne pouvais colorier qu'une seule bille en vert, et le reste en rouge ou bleu !"},
        {{4, {Bleue, true}, Probable},
         " tu ne pouvais colorier qu'une seule bille en bleu, et le reste en rouge ou vert !"},
        {{7, {Bleue, true}, Probable},
         "tu pouvais colorier de 1 à 3 billes en bleu, et le reste en rouge ou vert  !"},
        {{9, {Rouge, true}, PeuProbable},
         "tu pouvais colorier entre 5 et 8 billes en rouge (et le reste en bleu ou vert) !"},
        {{4, {Bleue}, Probable}, "il fallait colorier 3 billes en bleu (et une bille en vert ou rouge) !"},
        {{5, {Rouge}, Probable},
         "il fallait colorier 3 ou 4 billes en rouge (et le reste en vert ou bleu) !"},
        {{6, {Verte}, Probable},
         "tu pouvais colorier entre 4 et 5 billes en vert (et le reste en bleu ou rouge) !"},
        {{4, {Rouge, true}, Probable}, "il fallait une seule bille en rouge, et le reste en vert ou bleu !"},
        {{9, {Verte, true}, Probable},
         "tu pouvais colorier de 1 à 4 billes en vert, et le reste en rouge ou bleu !"},
    };
    Hasard hasard(1);
    for (const auto& [question, reason] : cases) {
        // Marbles of a single colour can fit only `Impossible` or `Certain`. When all green
        // happens to fit, all blue does not for the cases above, so the colouring is wrong in
        // every case and the explanation applies.
        Billes wrong{{0, question.nbBilles, 0}};
        if (fits(question, wrong))
            wrong = {{question.nbBilles, 0, 0}};
        EXPECT_EQ(calculProba25(question, wrong, hasard).message, "Pour que ce soit le cas, " + reason);
    }
}

TEST(QuestionBilles, WithFourOrFiveMarblesTheExampleHasTheThreeThatTheReasonNames) {
    Hasard hasard(1);
    // With 4 marbles, 3 is the only number of the named colour that fits either kind of question:
    // 3 good against 1, or 1 good against 3. With 5 marbles 4 would fit as well, so this holds the
    // example to the 3 that the explanation gives.
    for (int total = 4; total <= 5; ++total)
        for (const CouleurBille couleur : couleursDesBilles)
            for (const auto& [contraire, zone] : {std::pair{false, Probable}, {true, PeuProbable}}) {
                const QuestionBilles question{total, {couleur, contraire}, zone};
                // Event A is impossible: every marble is of its colour, or of none of its colours.
                Billes wrong;
                // The remainder wraps the last colour round to the first, which always gives a
                // colour other than the one asked for.
                wrong[contraire ? couleur
                                : couleursDesBilles.at((static_cast<std::size_t>(couleur) + 1) % 3)] = total;
                EXPECT_EQ(calculProba25(question, wrong, hasard).exemple[couleur], 3) << question.phrase();
            }
}

TEST(QuestionBilles, FirstQuestionsAreEasierAndHalfIsAlwaysPossible) {
    Hasard hasard(1);
    for (const int numQuestion : {3, 4}) {
        std::set<int> totals;
        std::set<std::string> phrases;
        std::set<ZoneProba> zones;
        // The sets are compared with all the values expected, so both a value out of range and one
        // that never comes up fail. 500 draws make a miss by chance very unlikely.
        for (int draw = 0; draw < 500; ++draw) {
            const QuestionBilles question = newQuestionExo25(numQuestion, hasard);
            totals.insert(question.nbBilles);
            phrases.insert(question.phrase());
            zones.insert(question.zone);
            EXPECT_TRUE(question.zone != UneChanceSurDeux || question.nbBilles % 2 == 0);
        }
        EXPECT_EQ(totals, (numQuestion == 3 ? std::set{4, 5, 6} : std::set{4, 5, 6, 7, 8, 9}));
        // Question 3 has one phrase for each colour; question 4 has twice as many.
        EXPECT_EQ(phrases.size(), numQuestion == 3 ? 3U : 6U);
        EXPECT_EQ(zones.size(), 5U);
    }
}

} // namespace
} // namespace pof
