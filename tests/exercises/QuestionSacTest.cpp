/*
 * Checks the verdicts and the proposed bags of the ball questions against a second reckoning, made
 * from the wording of the question and its target fraction. For each level, target and question
 * number, the first test compares estJuste with that reckoning on every non-empty bag up to the
 * size limit, then puts the proposed bag through the same reckoning. The second test pins how
 * targets and phrases are written.
 */
#include "exercises/level3/QuestionSac.h"

#include <gmock/gmock.h>

#include <cmath>

namespace pof {
namespace {

/// Works from the words of the event alone.
int favourable(const QuestionSac& question, const Billes& sac) {
    const auto says = [&](const std::string& word) {
        return question.phrase.texte.find(word) != std::string::npos;
    };
    int good = 0;
    // A colour counts when it is named, or when it is unnamed and the phrase is negated. With
    // "n'est pas verte", green gives true against true and is left out, while blue and red give
    // false against true and count.
    for (const CouleurBille couleur : couleursDesBilles)
        good += says(adjectif(couleur)) != says(" pas ") ? sac[couleur] : 0;
    return good;
}

/// In exact fractions, and also in thousandths, as the target is written on screen.
bool reaches(const QuestionSac& question, const Billes& sac) {
    const auto [num, deno] = question.maProba;
    const int good = favourable(question, sac);
    // Cross-multiplying keeps the test in whole numbers: 2 good balls of 4 reach 1/2 because 2 * 2
    // == 1 * 4.
    const bool exact = good * deno == num * sac.total();
    // A bag that misses the target must also differ from it once both are rounded to thousandths,
    // or a pupil would see equal numbers judged wrong.
    EXPECT_EQ(exact, std::lround(1000.0 * good / sac.total()) == std::lround(1000.0 * num / deno));
    return exact;
}

void checkEveryBag(const QuestionSac& question) {
    const int most = maxBilles(question.niveau);
    // Red starts at 1 when there is no blue or green, as reaches() divides by the total.
    for (int blue = 0; blue <= most; ++blue)
        for (int green = 0; blue + green <= most; ++green)
            for (int red = blue + green == 0 ? 1 : 0; blue + green + red <= most; ++red) {
                const Billes sac{{blue, green, red}};
                ASSERT_EQ(question.estJuste(sac), reaches(question, sac));
            }
}

TEST(QuestionSac, EveryVerdictIsExactAndEveryProposedBagIsRight) {
    Hasard hasard(1);
    for (int niveau = 1; niveau <= 3; ++niveau)
        for (const Fraction cible : probaBilles(niveau))
            for (int numQuestion = 0; numQuestion < 12; ++numQuestion) {
                const QuestionSac question = newQuestionSac(niveau, numQuestion, cible, hasard);
                SCOPED_TRACE(question.enonce() + question.ecrit(cible));
                checkEveryBag(question);

                const Billes sac = calculeRepartitionBilles(question, hasard);
                int offered = 0;
                for (const CouleurBille couleur : question.colorRef)
                    offered += sac[couleur];
                ASSERT_TRUE(reaches(question, sac));
                ASSERT_EQ(offered, cible.denominateur);
                // With the two counts equal and none negative, no ball is left in a colour outside
                // colorRef. For 3/8 the bag holds eight balls, three of them favourable.
                ASSERT_EQ(sac.total(), cible.denominateur);
                ASSERT_LE(sac.total(), maxBilles(niveau));
                ASSERT_THAT(sac.nombres, testing::Each(testing::Ge(0)));
            }
}

TEST(QuestionSac, TargetsReadAsPercentagesThenAsDecimals) {
    Hasard hasard(1);
    const auto targets = [&](int numQuestion) {
        std::string all;
        for (const Fraction cible : probaBilles(2))
            all += newQuestionSac(2, numQuestion, cible, hasard).ecrit(cible) + " ";
        return all;
    };
    EXPECT_EQ(targets(1), "0% 10% 20% 30% 40% 50% 60% 70% 80% 90% 100% 25% 75% 12,5% 37,5% 62,5% 87,5% ");
    EXPECT_EQ(targets(2), "0 0,1 0,2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 1 0,25 0,75 0,125 0,375 0,625 0,875 ");
    EXPECT_EQ(probaBilles(1).size(), 28U);
    // Question n of level 3 takes phrase n of the table, from 0 to 11.
    EXPECT_EQ(newQuestionSac(3, 1, {1, 2}, hasard).enonce(),
              "La probabilité d'obtenir une bille bleue ou rouge doit être égale à :");
    EXPECT_EQ(newQuestionSac(3, 10, {1, 2}, hasard).enonce(),
              "La probabilité d'obtenir une bille qui n'est pas verte doit être égale à :");
}

} // namespace
} // namespace pof
