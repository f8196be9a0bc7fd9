/*
 * Decides which outcomes realise an event by reading its French sentence. countFavourable puts
 * each outcome to realises, which looks for a rule, a wording paired with a test, that matches the
 * sentence from end to end. Some tests hand a part of their sentence back to realises, so a
 * compound event is settled by the rules for its parts. The labels and colours built by wholeDeck,
 * wholeClass and colourName must keep the spelling that the rules look for.
 */
#include "tests/support/Counting.h"

#include "assets/kit/Theme.h"
#include "common/Palette.h"

#include <algorithm>
#include <functional>
#include <map>
#include <regex>

namespace pof::test {
namespace {

using Words = std::vector<std::string>;
using Rule = std::pair<std::regex, std::function<bool(const Seen&, const Words&)>>;

bool realises(const Seen& seen, const std::string& event);

// An empty part is found in any text. The rules rely on this for words that a sentence may leave
// out.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A letter outside these groups, such as L, throws instead of scoring 0.
int points(const Seen& tile) {
    const std::map<int, std::string> letters{{1, "AEIORU"}, {2, "DG"}, {3, "BCMP"}, {4, "FH"},
                                             {5, "K"},      {8, "J"},  {10, "QZ"}};
    for (const auto& [value, group] : letters)
        if (has(group, tile.label))
            return value;
    throw std::runtime_error("no points are known for " + tile.label);
}

using Comparison = bool (*)(int value, int a, int b);

/// Each # of the wording is a number, handed over as `a`, then `b`.
Rule numeric(const std::string& wording, Comparison holds) {
    // The word "point" in the wording makes the rule compare the points of a letter; otherwise the
    // label itself is read as a number.
    const bool onPoints = has(wording, "point");
    // Each # becomes a capturing group, so w[1] is the first number and w.back() the last, and
    // with a single # both are the same. Other groups in a wording must be written (?:...), or
    // they would be read as numbers.
    return {std::regex(std::regex_replace(wording, std::regex("#"), "(\\d+)")),
            [=](const Seen& s, const Words& w) {
                return holds(onPoints ? points(s) : std::stoi(s.label), std::stoi(w[1]), std::stoi(w.back()));
            }};
}

// Sums and products of remainders stand for "and" and "or". With 9 against 3 and 4 the remainders
// are 0 and 1: their sum is 1, so 9 is not a multiple of both, but their product is 0, so it is a
// multiple of at least one. The \1 and \2 of the range rule require the bracket to repeat the same
// two numbers. The divisor rule divides by the label, which must not be 0.
std::vector<Rule> numberRules() {
    return {
        numeric("le nombre #", [](int n, int a, int) { return n == a; }),
        numeric("le nombre # ou le nombre #", [](int n, int a, int b) { return n == a || n == b; }),
        numeric("un nombre différent de #", [](int n, int a, int) { return n != a; }),
        numeric("un nombre plus grand que #", [](int n, int a, int) { return n > a; }),
        numeric("un nombre plus petit que #", [](int n, int a, int) { return n < a; }),
        numeric("un nombre supérieur ou égal à #", [](int n, int a, int) { return n >= a; }),
        numeric("un nombre inférieur ou égal à #", [](int n, int a, int) { return n <= a; }),
        numeric("un nombre de # à # \\(\\1 et \\2 compris\\)",
                [](int n, int a, int b) { return a <= n && n <= b; }),
        numeric("un (?:multiple de|nombre divisible par) #", [](int n, int a, int) { return n % a == 0; }),
        numeric("un nombre qui n'est pas (?:un multiple de|divisible par) #",
                [](int n, int a, int) { return n % a > 0; }),
        numeric("un nombre qui est à la fois multiple de # et de #",
                [](int n, int a, int b) { return n % a + n % b == 0; }),
        numeric("un multiple de #, de # ou des deux",
                [](int n, int a, int b) { return (n % a) * (n % b) == 0; }),
        numeric("un multiple de # qui n'est pas un multiple de #",
                [](int n, int a, int b) { return n % a == 0 && n % b > 0; }),
        numeric("un diviseur de #", [](int n, int a, int) { return a % n == 0; }),
        numeric("une lettre qui vaut exactement # points?", [](int n, int a, int) { return n == a; }),
        numeric("une lettre qui vaut # ou # points", [](int n, int a, int b) { return n == a || n == b; }),
        numeric("une lettre qui vaut au moins # points?", [](int n, int a, int) { return n >= a; }),
        numeric("une lettre qui vaut # points ou moins", [](int n, int a, int) { return n <= a; }),
        numeric("une lettre qui vaut plus de # points?", [](int n, int a, int) { return n > a; }),
        numeric("une lettre qui vaut moins de # points", [](int n, int a, int) { return n < a; })};
}

/// The first rule whose wording matches the whole event decides.
std::vector<Rule> allRules() {
    std::vector<Rule> rules = numberRules();
    const auto add = [&](const std::string& wording, Rule::second_type holds) {
        rules.emplace_back(std::regex(wording), std::move(holds));
    };
    // The last digit decides. For 12 and "pair", "2" is not among the odd digits and "im" is
    // absent, so both sides are false and the event holds.
    add("un nombre (im)?pair",
        [](auto& s, auto& w) { return has("13579", {s.label.back()}) == (w[1] == "im"); });

    // Without a second letter w[2] is empty, which a one-letter label never equals.
    add("la lettre (.)(?: ou la lettre (.))?",
        [](auto& s, auto& w) { return s.label == w[1] || s.label == w[2]; });
    // Y counts as a vowel. The comparison with w[2] excludes nothing when no letter is excepted.
    add("une (voyelle|consonne)(?: autre que (.))?",
        [](auto& s, auto& w) { return has("AEIOUY", s.label) == (w[1] == "voyelle") && s.label != w[2]; });
    // Here the word of the sentence is searched for the label, not the other way round.
    add("une lettre du mot ([A-Z]+)", [](auto& s, auto& w) { return has(w[1], s.label); });
    add("une lettre placée avant (.) dans l'alphabet", [](auto& s, auto& w) { return s.label < w[1]; });

    const std::string a = "un (?:secteur|jeton) ";
    // The list is captured whole and searched for the colour: "rouge, vert ou bleu" contains
    // "vert".
    add(a + "(\\w+(?:, \\w+)?(?: ou \\w+)?)", [](auto& s, auto& w) { return has(w[1], s.colour); });
    // Only one of the two forms fills its groups, so joining all three gives "rouge" or, for "ni
    // rouge ni vert", "rougevert".
    add(a + "qui n'est (?:pas (\\w+)|ni (\\w+) ni (\\w+))",
        [](auto& s, auto& w) { return !has(w[1] + w[2] + w[3], s.colour); });
    // What follows "qui porte" is a full event, such as "un nombre pair", and goes back through
    // the rules.
    add(a + "(\\w+) qui porte (.*)", [](auto& s, auto& w) { return s.colour == w[1] && realises(s, w[2]); });
    add(a + "qui est (\\w+) ou qui porte (.*) \\(ou les deux\\)",
        [](auto& s, auto& w) { return s.colour == w[1] || realises(s, w[2]); });
    add(a + "qui n'est pas (\\w+) et qui porte (.*)",
        [](auto& s, auto& w) { return s.colour != w[1] && realises(s, w[2]); });

    add("(?:le |la |l')([A-Z]\\w+ de .*)", [](auto& s, auto& w) { return s.label == w[1]; });
    // The name may be a rank or a suit, since a label such as "Dame de Pique" holds both. It is
    // matched by [^ ]+ because \w does not accept the bytes of accented letters, as in "Trèfle",
    // in the default locale.
    add("une? ([A-Z][^ ]+) ?(rouge|noir)?e?",
        [](auto& s, auto& w) { return has(s.label, w[1]) && has(s.colour, w[2]); });
    add("une carte qui n'est pas (.*)", [](auto& s, auto& w) { return !realises(s, w[1]); });

    // "n'est pas un garçon" holds for "fille externe": the label lacks "garçon" and the verb is
    // not "est", so the two sides agree.
    add("L'élève choisie? (est|n'est pas) (?:une? )?(.*)",
        [](auto& s, auto& w) { return has(s.label, w[2]) == (w[1] == "est"); });
    return rules;
}

bool realises(const Seen& seen, const std::string& event) {
    // Built at the first call and kept. The rules call realises only when they are run, after the
    // list is complete, so the recursion never enters this initialisation.
    static const std::vector<Rule> rules = allRules();
    // A group that took no part in the match becomes an empty string in Words, so a rule can read
    // it in either form of its sentence.
    for (const auto& [wording, holds] : rules)
        if (std::smatch match; std::regex_match(event, match, wording))
            return holds(seen, Words(match.begin(), match.end()));
    throw std::runtime_error("a pupil would not understand: " + event);
}

} // namespace

std::string colourName(Color colour) {
    // Brown is listed twice, as it is and as the theme adapts it for a device. A colour outside
    // the table throws.
    const std::map<std::uint32_t, std::string> names{{rouge.rgb, "rouge"},
                                                     {vert.rgb, "vert"},
                                                     {orange.rgb, "orange"},
                                                     {jaune.rgb, "jaune"},
                                                     {bleu.rgb, "bleu"},
                                                     {marron.rgb, "marron"},
                                                     {theme::onDevice(marron).rgb, "marron"}};
    return names.at(colour.rgb);
}

// Eight ranks by four suits make 32 cards.
std::vector<Seen> wholeDeck() {
    std::vector<Seen> deck;
    for (const char* rank : {"Sept", "Huit", "Neuf", "Dix", "Valet", "Dame", "Roi", "As"})
        for (const Seen& suit :
             {Seen{"Cœur", "rouge"}, {"Carreau", "rouge"}, {"Pique", "noir"}, {"Trèfle", "noir"}})
            deck.push_back({rank + (" de " + suit.label), suit.colour});
    return deck;
}

// The counts follow the order of the kinds below, and fewer than four throw. {5, 7, 8, 6} gives 26
// pupils, the first five "garçon externe".
std::vector<Seen> wholeClass(const std::vector<int>& counts) {
    std::vector<Seen> pupils;
    std::size_t cell = 0;
    for (const char* kind :
         {"garçon externe", "fille externe", "garçon demi-pensionnaire", "fille demi-pensionnaire"})
        pupils.insert(pupils.end(), counts.at(cell++), Seen{kind});
    return pupils;
}

int countFavourable(const std::string& event, const std::vector<Seen>& outcomes) {
    return static_cast<int>(
        std::ranges::count_if(outcomes, [&](const Seen& seen) { return realises(seen, event); }));
}

} // namespace pof::test
