/*
 * Checks two sets of probability questions, `of23` and `of33`, which the fixture builds for two
 * exercises. The main test recounts each event from its phrase and the outcomes of its device,
 * then compares the key and the explanation with that count. The others pin sizes, limits of the
 * devices, what the twins share, some texts, the drawn classes and the frequencies of the picker.
 * Many expectations name positions in the banks, so inserting or moving a question can break them.
 */
#include "banks/proba/BanquesProba.h"

#include "common/Palette.h"
#include "tests/support/Counting.h"

#include <gmock/gmock.h>
#include <map>
#include <numeric>
#include <set>

namespace pof::test {
namespace {

using testing::HasSubstr;

class ProbabilityBanks : public testing::Test {
protected:
    // The six banks of exercise 23 come first, then the six of 33; the expected list of sizes
    // relies on this order.
    std::vector<const BanqueProba*> all() const {
        std::vector<const BanqueProba*> banks;
        for (const BanquesProba* b : {&of23, &of33})
            banks.insert(banks.end(), {&b->arrayRoue, &b->arrayDe, &b->arrayLettres, &b->arrayTab,
                                       &b->arrayCartes, &b->arrayJeton});
        return banks;
    }

    // Stands before the two sets because members are initialised in the order of declaration, and
    // both are given it.
    Hasard hasard{7};
    const BanquesProba of23{ExoProba::Chances, hasard};
    const BanquesProba of33{ExoProba::Probabilite, hasard};
};

bool isTable(const QuestionProba& question) {
    return !question.colonnes[0].empty();
}

std::vector<Seen> outcomesOf(const QuestionProba& question) {
    // The device is told from the fields that are filled: no values means the deck of cards, a
    // filled first column means a class, and anything else lists its outcomes itself.
    if (question.values.empty())
        return wholeDeck();
    if (isTable(question))
        return wholeClass(question.nombres());
    std::vector<Seen> outcomes;
    for (std::size_t i = 0; i < question.values.size(); ++i)
        outcomes.push_back(
            {question.values[i], question.colors.empty() ? "" : colourName(question.colors.at(i))});
    return outcomes;
}

bool statesTheCount(const std::string& explanation, Fraction count) {
    const std::string n = std::to_string(count.numerateur), total = std::to_string(count.denominateur);
    const auto says = [&](const std::string& words) { return explanation.find(words) != std::string::npos; };
    // The two extremes have wordings of their own: "Aucun" with "impossible", and for a die "Les
    // 6" with "certain".
    if (count.numerateur == 0)
        return explanation.starts_with("Aucun") && says(" des " + total + " ") && says("impossible");
    if (n == total)
        return explanation.starts_with("Les " + total + " ") && says("certain");
    // Otherwise one of three wordings will do. For 2 of 6 these are the fraction after a space, "
    // 2 chances sur 6 ", or a text that begins with "2 " and goes on with " sur 6 ". The leading
    // space keeps 12 from passing for 2.
    return says(" " + count.texte()) ||
           says(" " + n + (n == "1" ? " chance sur " : " chances sur ") + total + " ") ||
           (explanation.starts_with(n + " ") && says(" sur " + total + " "));
}

TEST_F(ProbabilityBanks, EveryKeyAndExplanationAgreesWithACountMadeFromThePhraseAndTheDevice) {
    for (const BanqueProba* bank : all())
        for (const QuestionProba& question : *bank) {
            const std::vector<Seen> outcomes = outcomesOf(question);
            for (const auto& [evt, rep, exp] : question.evenements) {
                const Fraction count{countFavourable(evt, outcomes), static_cast<int>(outcomes.size())};
                // Tables keep the plain count as their key, while other devices need it in lowest
                // terms: 4 of 6 must read as two thirds. The explanation is held to the count
                // before reducing in both cases.
                EXPECT_EQ(rep.texte(), (isTable(question) ? count : count.reduite()).texte()) << evt;
                EXPECT_TRUE(statesTheCount(exp, count)) << exp;
            }
        }
}

TEST_F(ProbabilityBanks, HaveTheirSizes) {
    std::vector<std::string> sizes;
    for (const BanqueProba* bank : all()) {
        // From level to the numbers of records and events. The map sorts by level, so "5(39)4(22)"
        // is 5 records with 39 events at the lowest level, then 4 with 22.
        std::map<int, std::pair<int, std::size_t>> levels;
        for (const QuestionProba& question : *bank) {
            ++levels[question.niveau].first;
            levels[question.niveau].second += question.evenements.size();
        }
        sizes.emplace_back();
        for (const auto& [level, size] : levels)
            sizes.back() += std::to_string(size.first) + "(" + std::to_string(size.second) + ")";
    }
    // Records (events), level by level: wheel, die, letters, table, cards, tokens.
    EXPECT_THAT(sizes, testing::ElementsAre("5(39)4(22)", "5(28)7(40)", "7(31)5(30)", "10(40)10(40)",
                                            "20(20)41(41)", "4(30)4(30)", //
                                            "4(31)5(30)4(20)", "5(28)7(40)6(30)", "7(31)5(30)2(14)",
                                            "10(40)10(40)10(60)", "32(32)26(26)25(25)", "4(23)4(26)4(26)"));
}

TEST_F(ProbabilityBanks, HoldWhatTheirDevicesCanShow) {
    const auto sizes = [](const BanqueProba& bank) {
        std::set<std::size_t> found;
        for (const QuestionProba& question : bank) {
            found.insert(question.values.size());
            EXPECT_TRUE(question.colors.empty() || question.colors.size() == question.values.size());
            EXPECT_THAT(question.colors, testing::Each(testing::Ne(violet)));
        }
        return found;
    };
    for (const BanquesProba* b : {&of23, &of33}) {
        EXPECT_THAT(sizes(b->arrayRoue), testing::ElementsAre(4, 5, 6, 8));
        EXPECT_THAT(sizes(b->arrayDe), testing::ElementsAre(6));
        EXPECT_THAT(sizes(b->arrayLettres), testing::Each(testing::AllOf(testing::Ge(4), testing::Le(8))));
        EXPECT_THAT(sizes(b->arrayJeton), testing::Each(testing::AllOf(testing::Ge(4), testing::Le(9))));
        // Once the faces are known to be sorted, the first and last bound them all. Faces may
        // repeat, as 2, 2, 4 and 4 do in a text checked below.
        for (const QuestionProba& die : b->arrayDe)
            EXPECT_TRUE(std::ranges::is_sorted(die.nombres()) && die.nombres().front() >= 1 &&
                        die.nombres().back() <= 6);
    }
}

// Exercise 33 asks again about the devices of exercise 23, with the same events but two, and the same keys.
TEST_F(ProbabilityBanks, TheTwinsShareTheirDevicesAndKeys) {
    struct Shared {
        const BanqueProba &of23, &of33;
        std::vector<std::size_t> positions;
        // 99 lies beyond the positions used, so a pair that leaves these out expects the same
        // wording throughout.
        std::size_t rewordedRecord = 99, rewordedEvent = 99;
    };
    const auto upTo = [](std::size_t last) {
        std::vector<std::size_t> positions(last);
        std::iota(positions.begin(), positions.end(), 0);
        return positions;
    };
    for (const Shared& shared : {Shared{of23.arrayRoue, of33.arrayRoue, upTo(9), 4, 3},
                                 Shared{of23.arrayDe, of33.arrayDe, upTo(12), 7, 3},
                                 Shared{of23.arrayLettres, of33.arrayLettres, upTo(12)},
                                 Shared{of23.arrayJeton, of33.arrayJeton, {0, 6, 7}}})
        for (const std::size_t position : shared.positions) {
            const QuestionProba &a = shared.of23.at(position), &b = shared.of33.at(position);
            EXPECT_EQ(a.values, b.values) << position;
            EXPECT_EQ(a.colors, b.colors) << position;
            // Stops the test when the numbers differ, as the loop below uses one index for both
            // lists.
            ASSERT_EQ(a.evenements.size(), b.evenements.size()) << position;
            for (std::size_t event = 0; event < a.evenements.size(); ++event) {
                EXPECT_EQ(a.evenements[event].rep, b.evenements[event].rep) << position;
                // Wordings must be equal everywhere but at the named event, and must differ there:
                // for the wheels that is event 3 of record 4, counted from 0.
                EXPECT_EQ(a.evenements[event].evt == b.evenements[event].evt,
                          position != shared.rewordedRecord || event != shared.rewordedEvent)
                    << a.evenements[event].evt;
            }
        }
    EXPECT_EQ(of23.arrayRoue.at(8).niveau, 1);
    EXPECT_EQ(of33.arrayRoue.at(8).niveau, 2);
}

TEST_F(ProbabilityBanks, AskTheirShareOfImpossibleAndCertainEvents) {
    const auto count = [](const BanqueProba& bank) {
        std::pair<int, int> extremes;
        for (const QuestionProba& question : bank)
            for (const EvenementProba& event : question.evenements) {
                extremes.first += event.rep == Fraction{0, 1};
                extremes.second += event.rep == Fraction{1, 1};
            }
        return extremes;
    };
    EXPECT_EQ(count(of23.arrayRoue), std::pair(4, 2));
    EXPECT_EQ(count(of33.arrayRoue), std::pair(4, 3));
    EXPECT_EQ(count(of33.arrayDe), std::pair(10, 3));
    EXPECT_EQ(count(of23.arrayLettres), std::pair(9, 5));
    EXPECT_EQ(count(of23.arrayJeton), std::pair(2, 1));
    EXPECT_EQ(count(of33.arrayJeton), std::pair(1, 2));
}

TEST_F(ProbabilityBanks, EachExerciseHasItsOwnWording) {
    const auto explanation = [](const BanqueProba& bank, int question, int event = 0) {
        return bank.at(question).evenements.at(event).exp;
    };
    EXPECT_EQ(
        explanation(of23.arrayDe, 5, 2),
        "2 faces sur 6 portent un multiple de 3 (3 et 6).\nOn a donc 2 chances sur 6 d'obtenir un multiple de 3 (ou 1 chance sur 3).");
    // A face counts as often as it is shown: 2, 2, 4 and 4 make 4 of 6, here put in words and then
    // reduced to two thirds.
    EXPECT_EQ(
        explanation(of33.arrayDe, 6),
        "4 faces sur 6 portent un nombre pair (2, 2, 4 et 4) : la probabilité de cet événement est donc égale à quatre sixièmes, soit deux tiers.");
    EXPECT_EQ(explanation(of23.arrayCartes, 48),
              "Dans un jeu de 32 cartes, il y a 2 Valets rouges, et les 30 autres n'en sont pas !\n"
              "On a donc 30 chances sur 32 d'obtenir autre chose qu'un Valet rouge (ou 15 chances sur 16) !");
    EXPECT_EQ(explanation(of33.arrayCartes, 59),
              "Il y a 8 Carreaux dans le jeu de 32 cartes, donc 24 n'en sont pas ! "
              "La probabilité d'obtenir autre chose qu'un Carreau est donc de 24/32, soit 3/4.");
    EXPECT_THAT(explanation(of33.arrayCartes, 55), HasSubstr("une Dame noire est donc de 2/32, soit 1/16 !"));
    // Classes are drawn at random, so only the fixed words of the text are compared.
    EXPECT_THAT(explanation(of33.arrayTab, 29), HasSubstr(" élèves dans cette classe. Parmi eux, "));
}

TEST_F(ProbabilityBanks, ClassesAreDrawnWithinTheirBounds) {
    for (int launch = 0; launch < 20; ++launch)
        for (const QuestionProba& question : setQTab(ExoProba::Probabilite, hasard)) {
            const std::vector<int> a = question.nombres();
            EXPECT_THAT(a, testing::Each(testing::AllOf(testing::Ge(4), testing::Le(10))));
            EXPECT_TRUE(a[1] != a[0] && a[2] != a[0] && a[3] != a[2]);
            // Four numbers from 4 to 10 could add up to anything from 16 to 40, so the total is a
            // limit of its own.
            EXPECT_THAT(a[0] + a[1] + a[2] + a[3], testing::AllOf(testing::Ge(19), testing::Le(32)));
        }
}

TEST_F(ProbabilityBanks, ThePickerKeepsToTheLevelAndGivesTheEndsHalfAsOften) {
    std::map<std::size_t, double> records, events;
    for (int draw = 0; draw < 19000; ++draw) {
        const QuestionChoisie pick = choisirQuestion(of23.arrayTab, 2, hasard);
        ++records[pick.question];
        ++events[pick.evenement];
    }
    // Level 2 fills positions 10 to 19, so a lower first key would mean a pick from level 1.
    EXPECT_EQ(records.begin()->first, 10U);
    // The figures fit nine records of weight 1 and a last one of one half: 19000 / 9.5 = 2000, and
    // half of that is 1000. The margin of 150 is more than three standard deviations, which are
    // about 42 for 2000.
    EXPECT_NEAR(records[10], 2000, 150);
    EXPECT_NEAR(records[19], 1000, 150);
    EXPECT_NEAR(events[1] / events[3], 2, 0.15);
    EXPECT_THROW(choisirQuestion(of23.arrayTab, 3, hasard), std::logic_error);
}

} // namespace
} // namespace pof::test
