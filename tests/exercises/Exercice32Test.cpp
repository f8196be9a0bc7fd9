/*
 * Plays exercise 32, where steppers put marbles of up to three colours into a bag so that an event
 * gets a given probability. The helpers read the target and the event from the screen, in
 * whichever form they are written, and fill the bag with a right or a wrong number of favourable
 * marbles. Full series are played at the three levels. Other tests press fast or too often and
 * compare the marbles shown with the bag expected. The correction is also filled directly with
 * chosen questions and bags, so that its wording can be checked without waiting for a lucky draw.
 */
#include "exercises/level3/CorrectionSac.h"
#include "tests/support/Played.h"
#include "tests/support/Tally.h"

#include <set>

namespace pof::test {
namespace {

using enum CouleurBille;

class Exercice32 : public Played {
protected:
    void press(int stepper, const char* button, int times = 1) {
        for (int i = 0; i < times; ++i)
            touch(numerote("stepper", stepper) + "/" + button);
    }
    /// The frames of the slots, with 0 for an empty one, up to the last marble.
    std::vector<int> bag() {
        // Empty slots before the last marble are kept as 0, since a removed marble leaves a gap;
        // the zeros after the last marble are cut off.
        std::vector<int> slots;
        for (int rank = 1; rank <= 12; ++rank)
            slots.push_back(sees(numerote("sac/b0", rank)) ? piece(numerote("sac/b0", rank)).frame() : 0);
        while (!slots.empty() && slots.back() == 0)
            slots.pop_back();
        return slots;
    }

    /// A stepper whose colour realises the event on screen, or one whose colour does not.
    int stepperFor(bool favourable) {
        const auto says = [this](const std::string& word) {
            return text("Exo32/val").find(word) != std::string::npos;
        };
        // The loop has no upper bound and relies on one of the steppers having the colour wanted.
        for (int stepper = 1;; ++stepper) {
            const CouleurBille couleur =
                couleursDesBilles.at(piece(numerote("stepper", stepper)).frame() - 2);
            // The two answers must differ. For an event that is not green, the green stepper finds
            // both its word and the negation and is unfavourable, while the red one finds just the
            // negation and is favourable.
            if ((says(adjectif(couleur)) != says(" pas ")) == favourable)
                return stepper;
        }
    }
    Fraction target() {
        std::string number = text("Exo32/num");
        if (find("Exo32/deno"))
            return {std::stoi(number), std::stoi(text("Exo32/deno"))};
        // Without a denominator field the target is a decimal or a percentage with a comma, which
        // becomes a point before the number is read.
        std::ranges::replace(number, ',', '.');
        const double value =
            *lireNombre(number.substr(0, number.find('%'))) / (number.ends_with('%') ? 100 : 1);
        // A whole number of tenths is taken over 10, anything else over 8. 40% gives 400, so 4/10;
        // 37,5% gives 375, whose remainder is 75, so 3/8. Rounding absorbs the small errors of the
        // floating-point values.
        const int deno = arrondi(1000 * value) % 100 == 0 ? 10 : 8;
        return {arrondi(value * deno), deno};
    }
    void fill(bool right) {
        const auto [num, deno] = target();
        // A wrong bag has one favourable marble more than asked, or none if that would reach the
        // total: 3/4 becomes 0 out of 4. The total stays equal to the denominator either way.
        const int good = right ? num : (num + 1) % deno;
        press(stepperFor(true), "btPlus", good);
        press(stepperFor(false), "btPlus", deno - good);
    }

    /// The texts of the panel on screen, filled anew for a bag and a question of the test's own.
    std::string correctionOf(const QuestionSac& question, const Billes& sac, const Billes& proposed) {
        // The panel must already be on stage. It is put back on frame 1 first, so that each call
        // starts from the same frame.
        remplitCorrectionSac(piece("Correc32").setFrame(1), question, sac, proposed);
        std::string all;
        for (const auto& child : piece("Correc32").children())
            if (const auto* field = dynamic_cast<const TextField*>(child.get());
                field && !field->name().empty())
                all += field->text() + "|";
        return all;
    }
};
using Exercice32Tour = Exercice32;

TEST_F(Exercice32Tour, BagFilledWrongThenRightAtEachLevel) {
    for (int niveau = 1; niveau <= 3; ++niveau) {
        const std::string name = numerote("32-", niveau);
        start(32, 10, niveau);
        Tally tally(*this, 10);
        snapshot(name + "a-question");
        fill(false);
        settle();
        snapshot(name + "b-rempli");
        tap("btValider");
        EXPECT_NE(piece("Correc32").frame(), 1);
        tally.marked(piece("Correc32").frame() == 1);
        // The red shadow marks the wrong bag, and the steppers are locked along with the button
        // while the correction shows.
        EXPECT_EQ(piece("dos").shadow().color, rouge);
        EXPECT_FALSE(canTouch("btValider") || canTouch("btPlus"));
        snapshot(name + "c-faux");

        for (int question = 2; question <= 10; ++question) {
            tapAnywhere();
            // The marbles of the answer before must be gone, or fill would add to them.
            EXPECT_THAT(bag(), IsEmpty());
            fill(true);
            tap("btValider");
            tally.marked(piece("Correc32").frame() == 1);
        }
        // After the right answers no trace of the red shadow may be left.
        EXPECT_EQ(piece("dos").shadow().color.alpha, 0);
        snapshot(name + "d-juste");
        tapAnywhere();
        tally.ended();
        EXPECT_EQ(text("scoreT"), "90 %");
        restart();
    }
}

TEST_F(Exercice32, EachSeriesAsksTenDifferentTargetsDrawnAfresh) {
    for (const int niveau : {1, 2}) {
        SCOPED_TRACE(niveau);
        start(32, 10, niveau);
        std::vector<std::vector<std::string>> series(2);
        // The buttons at the end of the body set up another series with ten questions at the same
        // level. They are tapped after the second series too, so the quit below leaves an exercise
        // that is running.
        for (std::vector<std::string>& asked : series) {
            for (int question = 1; question <= 10; ++question) {
                const auto [num, deno] = target();
                asked.push_back(std::to_string(num) + "/" + std::to_string(deno));
                fill(true);
                tap("btValider");
                tapAnywhere();
            }
            EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), 10U);
            for (const std::string& button : {std::string("btRefaire"), std::string("boxQuestions/bt02"),
                                              numerote("boxNiveaux/bt0", niveau), std::string("btValider")})
                tap(button);
        }
        EXPECT_NE(series.front(), series.back());
        quitAndConfirm();
        ASSERT_TRUE(atHome());
    }
}

TEST_F(Exercice32Tour, BagEmptyThenFullOnlyWarns) {
    start(32, 5, 3);
    tap("btValider");
    EXPECT_TRUE(sees("alerte"));
    EXPECT_EQ(sounds.back(), "Bip");
    snapshot("32-4-sac-vide");
    // 15 presses are made for 12 slots: five marbles, five marbles and two are taken, and the last
    // three presses add nothing. These presses also make the warning about the empty bag go.
    for (int stepper = 1; stepper <= 3; ++stepper)
        press(stepper, "btPlus", 5);
    EXPECT_FALSE(sees("alerte"));
    EXPECT_TRUE(reads("On en tire une au hasard."));
    settle();
    EXPECT_THAT(bag(), ElementsAre(2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4));
    snapshot("32-5-sac-plein");
    // One marble is taken out and put back, so the picture is taken and the exercise left while it
    // is in flight.
    press(1, "btMoins");
    press(1, "btPlus");
    wait(0.1s);
    snapshot("32-6-bille-en-vol");
    quitAndConfirm();
    EXPECT_TRUE(atHome());
}

TEST_F(Exercice32, FastPressesLeaveThePicturesTrueToTheBag) {
    start(32, 5, 3);
    // The same presses are made at several speeds, from no pause at all to 0.38 s, so that they
    // fall at different moments of a marble's flight.
    for (const Seconds pause : {0.0s, 0.05s, 0.2s, 0.38s}) {
        for (const auto& [stepper, button] : {std::pair{1, "btPlus"},
                                              {2, "btPlus"},
                                              {3, "btPlus"},
                                              {2, "btMoins"},
                                              {2, "btMoins"},
                                              {1, "btMoins"},
                                              {3, "btPlus"}}) {
            press(stepper, button);
            wait(pause);
        }
        settle();
        // The first three presses fill slots 1 to 3. Stepper 2 then empties slot 2, its second
        // press finds nothing to remove, stepper 1 empties slot 1, and the last marble takes that
        // first free slot: 4, 0, 4.
        EXPECT_THAT(bag(), ElementsAre(4, 0, 4));
        // No marble may be left in flight once the stage has settled.
        EXPECT_EQ(find("Bille"), nullptr);
        // Takes out the two marbles left, so that the next speed starts with an empty bag.
        press(3, "btMoins", 2);
    }
}

TEST_F(Exercice32Tour, BagCorrectionTexts) {
    start(32);
    // A wrong answer brings up the correction panel, which correctionOf fills again below.
    fill(false);
    tap("btValider");
    const PhraseBille verte{"d'obtenir une bille verte", {Verte}};
    const PhraseBille pasVerte{"d'obtenir une bille qui n'est pas verte", {Verte, true}};
    const std::vector trois{Bleue, Verte, Rouge};

    // The three numbers of a bag are its blue, green and red marbles in that order: {0, 3, 1} is 3
    // green and 1 red, and gives 3 over 4.
    EXPECT_EQ(correctionOf({1, {2, 4}, false, verte, {Verte, Rouge}}, {{0, 3, 1}}, {{0, 2, 2}}),
              "Tu as placé 3 billes vertes et 1 bille rouge dans le sac, soit 4 billes en tout.|"
              "Ta probabilité d'obtenir une bille verte est donc de :|3|4|"
              "2 billes vertes ;|2 billes rouges.|soit 4 billes en tout !|"
              "La probabilité d'obtenir une bille verte est dans ce cas bien égale à|2|4|");
    // One green marble alone gives 1 out of 1, shown as 1 with an empty denominator and no
    // fraction bar.
    EXPECT_EQ(correctionOf({2, {0, 10}, true, verte, {Verte, Bleue}}, {{0, 1, 0}}, {{10, 0, 0}}),
              "Tu as placé 1 bille verte et 0 bille bleue dans le sac, soit 1 bille en tout.|"
              "Ta probabilité d'obtenir une bille verte est donc de :|1|||"
              "0 billes vertes ;|10 billes bleues.|soit 10 billes en tout !|"
              "La probabilité d'obtenir une bille verte est alors |0|10|soit 0% !|");
    EXPECT_FALSE(sees("trait"));
    expectGoodLayout("a single marble");
    EXPECT_THAT(correctionOf({2, {1, 8}, true, verte, {Verte, Bleue}}, {{5, 3, 0}}, {{7, 1, 0}}),
                testing::HasSubstr("|3|8|= 37,5%.|"));
    // The event is not green, so the favourable marbles are 0 blue and 1 red out of 12. 1/12 has
    // no exact short decimal, hence the ≈ and three decimals, where 3/8 above is given with an
    // equals sign.
    EXPECT_EQ(correctionOf({3, {7, 8}, false, pasVerte, trois}, {{0, 11, 1}}, {{3, 1, 4}}),
              "Tu as placé 12 billes dans le sac : 0 bleue, 11 vertes et 1 rouge. |"
              "Ta probabilité d'obtenir une bille qui n'est pas verte est |1|12|≈ 0,083.|"
              "3 billes bleues ;|1 bille verte ;|4 billes rouges.|8 billes au total|"
              "La probabilité d'obtenir une bille qui n'est pas verte est alors égale à :|7|8|soit 0,875 !|");
    expectGoodLayout("the longest correction");

    const TextesCorrection seule =
        textesCorrectionSac({3, {3, 10}, true, pasVerte, trois}, {{0, 0, 1}}, {{1, 7, 2}});
    EXPECT_EQ(seule.at("val1"), "Tu as placé 1 billes dans le sac : 0 bleue, 0 verte et 1 rouge. ");
    EXPECT_EQ(seule.at("num1"), "1");
    // A probability of 1 needs neither a denominator nor a decimal, so their keys are left out of
    // the map.
    EXPECT_FALSE(seule.contains("deno1") || seule.contains("dec1"));
}

} // namespace
} // namespace pof::test
