/*
 * Plays exercises 23 and 33, where the chance of an event is typed as a pair of numbers in 23 and
 * as a fraction, a decimal or a percentage in 33. The right answer is worked out from the screen:
 * outcomesShown() lists what the device offers, chances() counts the outcomes that suit the event,
 * and the tests type that fraction, spoil it or use it to choose a question. begin() has to come
 * first, because it sets the piece names that the helpers read. The two tests at the end do
 * without the screen and check how typed texts are refused or turned into values.
 */
#include "banks/proba/BanquesProba.h"
#include "exercises/flow/ReponseProba.h"
#include "scene/TextField.h"
#include "tests/support/Counting.h"
#include "tests/support/Played.h"
#include "tests/support/Tally.h"

#include <set>

namespace pof::test {
namespace {

/// The frames of the exercise piece.
enum Device { Wheel = 2, Die, Letters, Table, Deck, Urn };
// In the order of Device, whose first value is 2, so a frame less Wheel is the index: Deck is 6
// and gives 4, "cartes".
constexpr std::array deviceNames{"roue", "de", "lettres", "tableau", "cartes", "urne"};

class Exercices23Et33 : public Played {
protected:
    void begin(int numExo, int nbQuestions = 10, int niveau = 1) {
        exo = numerote("Exo", numExo);
        correc = numerote("Correc", numExo);
        start(numExo, nbQuestions, niveau);
    }
    int device() const { return piece(exo).frame(); }

    // One entry for each outcome, since the size of the list becomes the denominator in chances().
    // The deck and the table get theirs from shared helpers; the other devices are read piece by
    // piece.
    std::vector<Seen> outcomesShown() const {
        std::vector<Seen> seen;
        // Applying the tint to white gives the colour as it is displayed, which can then be named.
        const auto colourOf = [](const Piece& part) { return colourName(part.tint().applied(blanc)); };
        if (device() == Deck)
            return wholeDeck();
        // Only these four cells are read: a13 and a33 can hold a question mark, on which std::stoi
        // would throw.
        if (device() == Table)
            return wholeClass({std::stoi(text("a11")), std::stoi(text("a12")), std::stoi(text("a21")),
                               std::stoi(text("a22"))});
        // The last character of a face's name is its outcome, so this holds for values of one
        // digit.
        if (device() == Die)
            for (const auto& face : piece("patron").children())
                seen.push_back({{face->name().back()}});
        // Sectors are numbered from 0, tokens and tiles from 1. Both loops stop at the first
        // number that is not found, so a gap in the numbering would shorten the list and falsify
        // the total.
        for (int i = 0; const Piece* sector = find(numerote("roues/s", i)); ++i)
            seen.push_back({text(numerote("roues/val", i)), colourOf(*sector)});
        for (int i = 1; const Piece* item = find(numerote(exo + "/jeton", i)); ++i)
            seen.push_back(device() == Urn ? Seen{item->field("val").text(), colourOf((*item)["fond"])}
                                           : Seen{letterOn(*item)});
        return seen;
    }

    /// Counted on the screen, and not reduced.
    Fraction chances() const {
        std::string event = text(exo + "/val");
        const std::string opening = device() == Table ? "\"" : "\"Obtenir ";
        EXPECT_TRUE(event.starts_with(opening) && event.ends_with(".\"")) << event;
        // Removes the opening and the two closing characters. With "Obtenir X." in its quotes, 12
        // characters long, the opening takes 9 and the end 2, which leaves X.
        event = event.substr(opening.size(), event.size() - opening.size() - 2);
        const std::vector<Seen> outcomes = outcomesShown();
        return {countFavourable(event, outcomes), static_cast<int>(outcomes.size())};
    }
    // Moves the numerator by one, downwards unless it is 0: 3/8 gives 2/8 and 0/8 gives 1/8. The
    // result stays between 0 and 1, so it is marked wrong and not refused as impossible.
    static Fraction oneOff(Fraction right) {
        return {right.numerateur + (right.numerateur == 0 ? 1 : -1), right.denominateur};
    }

    void type(const std::string& keys) {
        // The braces build a two-character key name, such as t4. With parentheses the same
        // arguments would mean a count and a character, and the digit would be repeated.
        for (const char key : keys)
            touch(key == ',' ? "tVirgule" : std::string{'t', key});
    }
    /// Replaces what both fields hold.
    void typePair(const std::string& first, const std::string& second) {
        // The tap chooses the field that the keys act on. Three deletions clear up to three
        // characters, so a longer entry would leave a remainder in front of the new one.
        for (const auto& [field, keys] : {std::pair{"fond1", first}, {"fond2", second}}) {
            tap(field);
            for (int i = 0; i < 3; ++i)
                touch("tDelete");
            type(keys);
        }
    }
    /// Returns whether it is taken for right.
    bool validate() {
        // Emptied first, so that the sound checked below can only come from this validation. Frame
        // 1 of the correction panel stands for a right answer.
        sounds.clear();
        tap("tValide");
        const bool right = piece(correc).frame() == 1;
        EXPECT_THAT(sounds, Contains(right ? "Juste" : "Faux"));
        return right;
    }
    bool answer(Fraction fraction) {
        typePair(std::to_string(fraction.numerateur), std::to_string(fraction.denominateur));
        return validate();
    }
    /// Plays on, series after series, until such a question is on screen.
    void reach(const std::function<bool()>& wanted) {
        // The questions are drawn, so the wanted one may be long in coming; whether 0/1 is right
        // for those passed over does not matter.
        for (int question = 0; !wanted(); ++question) {
            // A failure here returns from reach() alone: the calling test carries on, on a
            // question it did not want.
            ASSERT_LT(question, 200);
            // Exercise 33 may still be in decimal or percentage notation, where answer() would not
            // find its two fields, so the fraction box is chosen first.
            if (canTouch(exo == "Exo33" ? "Clavier01/c1" : "fond1"))
                tap(exo == "Exo33" ? "Clavier01/c1" : "fond1");
            answer({0, 1});
            next();
        }
    }
    void next() {
        tapAnywhere();
        // At the end of a series another one is started, so the caller always has a question to go
        // on with.
        if (find("FinExo")) {
            tap("btRefaire");
            tap("btValider");
        }
    }
    /// Exercise 33 in a notation: 1 fraction, 2 decimal, 3 percentage. A right answer that the notation
    /// cannot write exactly goes as a fraction. Returns the notation used.
    int answerIn(int notation, bool right) {
        const Fraction exact = chances();
        // The wrong answer typed is one half, or one quarter when one half is the right value.
        const bool half = exact.vaut({1, 2});
        // Tells whether the value is a whole number of such parts. 1/8 is 125 thousandths, so it
        // can be typed as a decimal, but 100 divided by 8 leaves 4, so it cannot be a whole
        // percentage.
        const auto exactly = [&](int scale) { return scale * exact.numerateur % exact.denominateur == 0; };
        std::string typed;
        if (notation == 2)
            typed = !right          ? (half ? "0,25" : "0,5")
                    : exactly(1000) ? decimalText(1000 * exact.numerateur / exact.denominateur)
                                    : "";
        if (notation == 3)
            typed = !right         ? (half ? "25" : "50")
                    : exactly(100) ? std::to_string(100 * exact.numerateur / exact.denominateur)
                                   : "";
        // Falling back has to come before the box is chosen, so that the screen and the returned
        // number agree with what is typed.
        if (typed.empty())
            notation = 1;
        if (const std::string box = numerote("Clavier01/c", notation); canTouch(box))
            tap(box);
        if (notation == 1)
            EXPECT_EQ(answer(right ? exact : oneOff(exact)), right) << text(exo + "/val");
        else {
            type(typed);
            EXPECT_EQ(validate(), right) << text(exo + "/val") << " " << typed;
        }
        return notation;
    }
    Color colourOfField(int field) const {
        // Exercise 23 keeps its two fields in Clavier23 and exercise 33 in Clavier01; field is 1
        // for the chances and 2 for the total.
        return piece(numerote(exo == "Exo23" ? "Clavier23/val" : "Clavier01/val", field))
            .tint()
            .applied(blanc);
    }

    /// Ten questions, every other one wrong; exercise 33 goes through its notations two questions at a
    /// time. Notes the devices met, and the notations as 11 to 13.
    void playSeries(int numExo, int niveau, std::set<std::pair<int, bool>>& met) {
        begin(numExo, 10, niveau);
        Tally tally(*this, 10);
        for (int question = 0; question < 10; ++question) {
            // Questions 0, 2, 4, 6 and 8 are answered rightly, hence the 50 % expected at the end.
            const bool right = question % 2 == 0;
            const std::string name = std::to_string(numExo) + "-" + std::to_string(niveau) + "-" +
                                     deviceNames.at(device() - Wheel);
            // Kept together with the outcome, so that the caller can ask for each device to be met
            // both right and wrong.
            met.insert({device(), right});
            if (device() == Table) {
                EXPECT_EQ(text("a13") == "?", niveau > 1);
                EXPECT_EQ(text("a33") == "?", niveau > 2);
            }
            // The wheel spins and the die rolls as the question comes; only the urn of exercise 33 draws.
            const auto heard = [this](const char* sound) { return std::ranges::count(sounds, sound) > 0; };
            // validate() emptied the list at the previous question, so a device sound found here
            // belongs to the arrival of this one.
            EXPECT_EQ(heard("Loterie"), device() == Wheel);
            EXPECT_EQ(heard("DeSound"), device() == Die);
            EXPECT_EQ(heard("Lettres"), device() == Urn && numExo == 33);
            snapshot(name);
            // Questions 0 and 1 ask for notation 1, 2 and 3 for notation 2, 4 and 5 for notation
            // 3, then it starts over. Adding 10 keeps these entries apart from the devices,
            // numbered 2 to 7.
            if (numExo == 33)
                met.insert({10 + answerIn(1 + question / 2 % 3, right), right});
            else
                EXPECT_EQ(answer(right ? chances() : oneOff(chances())), right) << text(exo + "/val");
            tally.marked(piece(correc).frame() == 1);
            snapshot(name + (right ? "-juste" : "-faux"));
            tapAnywhere();
        }
        tally.ended();
        EXPECT_EQ(text("scoreT"), "50 %");
        tap("FinExo/btQuitter");
        EXPECT_TRUE(atHome());
    }

    // The question piece and its correction panel, such as Exo23 and Correc23. They are empty
    // until begin() is called.
    std::string exo, correc;

private:
    /// "0,125", "0,5", "1".
    static std::string decimalText(int thousandths) {
        std::string text = std::to_string(thousandths / 1000);
        if (thousandths % 1000 > 0) {
            // Adding 1000 keeps the leading zeros and substr(1) drops the added digit: 50 becomes
            // 1050, then "050", then "05" without its last zero, so the text is "0,05". The
            // remainder is not 0 here, so a digit other than 0 is there to be found.
            std::string digits = std::to_string(1000 + thousandths % 1000).substr(1);
            text += "," + digits.erase(digits.find_last_not_of('0') + 1);
        }
        return text;
    }
    static std::string letterOn(const Piece& tile) {
        // The first text field among the children is taken, whatever its name.
        for (const auto& child : tile.children())
            if (const auto* field = dynamic_cast<const TextField*>(child.get()))
                return field->text();
        throw std::runtime_error("a tile has no letter");
    }
};
using Exercices23Et33Tour = Exercices23Et33;

TEST_F(Exercices23Et33Tour, ProbaOnEveryDeviceAtEveryLevelInEveryNotationRightAndWrong) {
    for (const auto& [numExo, niveau] : {std::pair{23, 1}, {23, 2}, {33, 1}, {33, 2}, {33, 3}}) {
        std::set<std::pair<int, bool>> met;
        // Six devices, each right and wrong, make 12 entries; exercise 33 adds its three
        // notations, right and wrong, for 18.
        const std::size_t all = numExo == 23 ? 12 : 18;
        // A series may miss a device, so up to ten are played, stopping as soon as everything has
        // been met.
        for (int series = 0; series < 10 && met.size() < all; ++series)
            playSeries(numExo, niveau, met);
        EXPECT_EQ(met.size(), all) << numExo << " at level " << niveau;
    }
}

TEST_F(Exercices23Et33Tour, ProbaAsADecimalAndAsAPercentage) {
    begin(33);
    // Only questions with a whole percentage will do, so that the right answer can be typed
    // exactly. Zero is left out because the wrong answer is one percent less and must not be
    // negative.
    const auto inWholePercents = [this] {
        return chances().numerateur > 0 && 100 * chances().numerateur % chances().denominateur == 0;
    };
    for (const bool decimal : {true, false})
        for (const bool right : {true, false}) {
            reach(inWholePercents);
            const int percent = 100 * chances().numerateur / chances().denominateur - (right ? 0 : 1);
            const std::string box = decimal ? "Clavier01/c2" : "Clavier01/c3";
            if (canTouch(box))
                tap(box);
            // For 1/4 the right answer is typed "0,25" or "25", the wrong one "0,24" or "24".
            type(decimal ? std::to_string(percent / 100) + "," + deuxChiffres(percent % 100)
                         : std::to_string(percent));
            const std::string name = decimal ? "33-4-decimal" : "33-5-pourcentage";
            snapshot(name);
            EXPECT_EQ(validate(), right);
            EXPECT_EQ(colourOfField(1), right ? vert : rouge);
            snapshot(name + (right ? "-juste" : "-faux"));
            next();
            // The notation stays chosen for the next question. Percentage comes last in the loop
            // and must still be ticked once the exercise has been left and begun again.
            EXPECT_TRUE(sees(box + "/coche"));
        }
    quitAndConfirm();
    EXPECT_TRUE(atHome());
    begin(33);
    EXPECT_TRUE(sees("Clavier01/c3/coche"));
}

TEST_F(Exercices23Et33Tour, ProbaBadInputLeavesTheQuestionOpen) {
    begin(23);
    // The refusal quotes the entry as typed, with its leading zero, and the field keeps it.
    typePair("07", "5");
    tap("tValide");
    EXPECT_EQ(text("sortie"), "07 chances sur 5, ça n'est pas possible !!");
    EXPECT_EQ(text("Clavier23/val1"), "07");
    snapshot("23-4-refus");
    EXPECT_TRUE(answer(chances()));
    // A full score after the refusal shows that the refused entry was not counted as a wrong
    // answer.
    EXPECT_EQ(text("scores/val"), "100%");
    tapAnywhere();
    quitAndConfirm();
    EXPECT_TRUE(atHome());

    begin(33);
    tap("tValide");
    EXPECT_TRUE(reads("Complète le numérateur"));
    snapshot("33-6-refus");
    // The switch to the denominator is still pending when the notation changes.
    touch("fond2");
    tap("Clavier01/c3");
    EXPECT_EQ(text("sortie"), "");
    type("150");
    tap("tValide");
    // Finding 150 in the first field shows that the pending switch to the denominator did not
    // divert the keys.
    EXPECT_EQ(text("Clavier01/val1"), "150");
    EXPECT_EQ(text("sortie"), "Une probabilité ne peut pas être supérieure à 100% !!");
    expectNoTextOverText("a refusal in the percentage notation");
}

TEST_F(Exercices23Et33Tour, ProbaCorrectionShowsTheKeyAsItIsStored) {
    begin(33);
    // A class whose fraction reduces is needed to tell the two forms apart: 10/24 has to be shown
    // as such and not as 5/12.
    reach([this] { return device() == Table && chances().seReduit(); });
    const Fraction ofTheClass = chances();
    answer({0, 1});
    EXPECT_EQ(text("num") + "/" + text("deno"), ofTheClass.texte());
    EXPECT_NEAR(centre("num").x, centre("Correc33/barre").x, 0.01);
    next();
    for (const auto& [key, shown] : {std::pair{Fraction{0, 1}, "0."}, {Fraction{1, 1}, "1"}}) {
        // The capture makes a copy under the same name, because a structured binding cannot be
        // captured directly before C++20.
        reach([this, key = key] { return chances().vaut(key); });
        // One half is wrong for both keys, so the correction has to show the value.
        answer({1, 2});
        EXPECT_EQ(text("num") + text("deno") + text("Correc33/val1"), shown);
        EXPECT_FALSE(sees("Correc33/barre"));
        snapshot(key.numerateur == 0 ? "33-7-impossible" : "33-8-certain");
        next();
    }
}

// A field turns red only when it is wrong in itself. A total is right when it counts the outcomes of the
// device or is the key's denominator; the chances are right when the total alone is wrong and they go with
// one of those two totals.
TEST_F(Exercices23Et33Tour, OnlyTheWrongPartOfAPairTurnsRed) {
    // `shown` is counted on the screen; the key is in lowest terms, except over the size of a class.
    using Question = std::function<bool(Fraction shown)>;
    const Question literal = [this](Fraction shown) {
        return device() != Table && shown.seReduit() && shown.numerateur > 0;
    };
    const Question ofAClass = [this](Fraction shown) { return device() == Table && shown.seReduit(); };
    const Question impossible = [](Fraction shown) { return shown.numerateur == 0; };
    using Typed = Fraction (*)(Fraction shown);
    const Typed offByOne = [](Fraction shown) { return oneOff(shown); };
    // Reduces before spoiling: 4/8 becomes 1/2 and then 0/2, whose total is the key's denominator
    // and not the number of outcomes.
    const Typed offByOneReduced = [](Fraction shown) { return oneOff(shown.reduite()); };
    const Typed reduced = [](Fraction shown) { return shown.reduite(); };
    const Typed overOneMore = [](Fraction shown) {
        // At least one chance is typed, so an impossible event gives 1/9 for 0/8 and is wrong in
        // both fields, while 4/8 gives 4/9 with the chances still right.
        return Fraction{std::max(shown.numerateur, 1), shown.denominateur + 1};
    };
    const Typed reducedOverOneMore = [](Fraction shown) {
        return Fraction{shown.reduite().numerateur, shown.reduite().denominateur + 1};
    };
    const Typed noneOverOneMore = [](Fraction shown) { return Fraction{0, shown.denominateur + 1}; };
    const Typed oneOverOne = [](Fraction) { return Fraction{1, 1}; };
    // Left empty, so that value_or() falls back on the colour the field had before validation.
    const std::optional<Color> keeps;
    struct Case {
        Question question;
        Typed typed;
        std::optional<Color> chances;
        std::optional<Color> total;
    };
    // The same entry is judged differently by device. On a wheel showing 4/8, 0/2 keeps its total
    // because 2 is the key's denominator; in a class of 10/24, 4/12 has both fields red because
    // the key keeps 24 as its total. For an impossible event the key is 0/1, so 1/1 has a right
    // total and wrong chances.
    const std::vector<Case> cases{
        {literal, offByOne, rouge, keeps},        {literal, offByOneReduced, rouge, keeps},
        {literal, overOneMore, keeps, rouge},     {literal, reducedOverOneMore, keeps, rouge},
        {literal, noneOverOneMore, rouge, rouge}, {literal, reduced, vert, vert},
        {ofAClass, offByOne, rouge, keeps},       {ofAClass, offByOneReduced, rouge, rouge},
        {ofAClass, overOneMore, keeps, rouge},    {ofAClass, reduced, vert, vert},
        {impossible, offByOne, rouge, keeps},     {impossible, oneOverOne, rouge, keeps},
        {impossible, overOneMore, rouge, rouge},
    };
    for (const int numExo : {23, 33}) {
        begin(numExo);
        for (int shown = 0; const Case& c : cases) {
            reach([&] { return c.question(chances()); });
            const Fraction typed = c.typed(chances());
            typePair(std::to_string(typed.numerateur), std::to_string(typed.denominateur));
            // Taken after typing and before validating, since validation may recolour the fields.
            const Color before[]{colourOfField(1), colourOfField(2)};
            SCOPED_TRACE(typed.texte() + " for " + text(exo + "/val"));
            // In these cases the total is green exactly when the whole pair is right, and an empty
            // total compares as different from green.
            EXPECT_EQ(validate(), c.total == vert);
            EXPECT_EQ(colourOfField(1), c.chances.value_or(before[0]));
            EXPECT_EQ(colourOfField(2), c.total.value_or(before[1]));
            if (shown < 4)
                snapshot(std::to_string(numExo) + "-9-paire-" + std::to_string(++shown));
            next();
        }
        quitAndConfirm();
    }
}

TEST_F(Exercices23Et33, TheUrnDrawsAtOnceInExercise33Only) {
    for (const int numExo : {23, 33}) {
        begin(numExo);
        reach([this] { return device() == Urn; });
        // A token left in the urn fades, all but its label.
        EXPECT_EQ(std::min(piece("jeton1/fond").alpha(), piece("jeton2/fond").alpha()) < 1, numExo == 33);
        quitAndConfirm();
    }
}

TEST_F(Exercices23Et33, TheDeckShowsWhileItsButtonIsHeldUntilTheAnswer) {
    begin(23);
    reach([this] { return device() == Deck; });
    // Press and release are sent apart, because the deck has to be seen between the two.
    stage().pointer.press(centre("btCartes"));
    EXPECT_TRUE(sees("JeuDe32"));
    stage().pointer.release(centre("btCartes"));
    EXPECT_FALSE(sees("JeuDe32"));
    stage().pointer.press(centre("btCartes"));
    // Sliding off the button hides the deck even though the pointer is still down.
    stage().pointer.move(centre("val"));
    EXPECT_FALSE(sees("JeuDe32"));
    stage().pointer.release(centre("val"));
    answer(chances());
    // Once the answer is given, holding the button no longer shows the deck.
    stage().pointer.press(centre("btCartes"));
    EXPECT_FALSE(sees("JeuDe32"));
}

TEST_F(Exercices23Et33, EveryEventAndExplanationFitsItsFieldAtFullSize) {
    Hasard hasard(1);
    for (const ExoProba twin : {ExoProba::Chances, ExoProba::Probabilite}) {
        begin(static_cast<int>(twin));
        // A wrong answer brings up the correction panel, so that the event field and the
        // explanation field can both be filled below.
        answer(oneOff(chances()));
        const auto expectFit = [](TextField& field, const std::string& words) {
            field.setText(words);
            // The size is compared as well, because a text made smaller to fit would not overflow
            // and would still be a failure here.
            EXPECT_TRUE(!field.overflows() && field.block()->fontSize == field.style().size) << words;
        };
        const BanquesProba b(twin, hasard);
        for (const BanqueProba* bank :
             {&b.arrayRoue, &b.arrayDe, &b.arrayLettres, &b.arrayTab, &b.arrayCartes, &b.arrayJeton})
            for (const QuestionProba& question : *bank)
                for (const EvenementProba& event : question.evenements) {
                    // The words are wrapped as on screen. Table events are shown without
                    // "Obtenir", so for them the text tried here is longer than the real one.
                    expectFit(piece(exo).field("val"), "\"Obtenir " + event.evt + ".\"");
                    expectFit(piece(correc).field("val2"), event.exp);
                }
        restart();
    }
}

TEST(ReponseProba, RefusalsComeInTheirOrder) {
    // Several entries have two faults, which fixes the priority. "1," over 0 is reported as badly
    // written before its zero total, and 3/0 as greater than 1 before its denominator, so the
    // denominator message needs 0/0. "5," is read as 5, because a comma at the end is accepted,
    // and is then refused for its size.
    for (const auto& [read, message] : std::vector<std::pair<ReponseProba, std::string>>{
             {lireChances("3", "..."), "Complète les deux valeurs"},
             {lireChances("1,", "0"), "Au moins l'une des valeurs"},
             {lireChances("3", "0"), "Le nombre d'issues"},
             {lireFraction("...", "0"), "Complète le numérateur"},
             {lireFraction("0,5", "1"), "Le numérateur et/ou"},
             {lireFraction("3", "0"), "Une probabilité ne peut pas être supérieure à 1 !!"},
             {lireFraction("0", "0"), "Le dénominateur d'une fraction"},
             {lireDecimal("..."), "Saisis un nombre"},
             {lireDecimal("0,,1"), "La réponse n'est pas écrite"},
             {lireDecimal("5,"), "Une probabilité ne peut pas être supérieure à 1 !!"},
             {lirePourcentage("1,5"), "La réponse n'est pas écrite"},
             {lirePourcentage("101"), "Une probabilité ne peut pas être supérieure à 100% !!"}})
        EXPECT_THAT(read.refus, testing::StartsWith(message));
}

TEST(ReponseProba, OnlyTheExactValueIsRight) {
    struct Case {
        ReponseProba read;
        Fraction key;
        bool right;
    };
    // Values are compared, not spellings: 2/12 is right for 1/6, and 025/100 for 6/24 since both
    // are one quarter. Rounding is not accepted: 0,333 differs from 1/3, and 13 % from 1/8, which
    // is 12,5 %.
    for (const Case& c : std::vector<Case>{{lireChances("2", "12"), {1, 6}, true},
                                           {lireChances("0", "4"), {0, 1}, true},
                                           {lireFraction("025", "100"), {6, 24}, true},
                                           {lireDecimal("0,125"), {1, 8}, true},
                                           {lireDecimal("0,28"), {7, 25}, true},
                                           {lireDecimal("1,"), {1, 1}, true},
                                           {lirePourcentage("100"), {1, 1}, true},
                                           {lireDecimal("0,333"), {1, 3}, false},
                                           {lirePourcentage("13"), {1, 8}, false}}) {
        // A rounded answer must be read without a refusal, so that it is marked wrong and not sent
        // back for correction.
        EXPECT_EQ(c.read.refus, "");
        EXPECT_EQ(c.read.valeur.vaut(c.key), c.right) << c.read.valeur.texte();
    }
}

} // namespace
} // namespace pof::test
