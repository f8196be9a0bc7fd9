/*
 * Checks two families of French probability questions, one on counting outcomes and one on naming
 * those that realise an event. For the first, keys are compared with fixed lists, and choices and
 * texts with their limits. For the second, `realise` reads each sentence with regular expressions
 * and must arrive at the stored key. The remaining tests build small questions by hand to pin down
 * how repeated items, sentences and the label 0 are treated.
 */
#include "banks/Evenements.h"
#include "banks/issues/Banques15.h"
#include "banks/issues/Banques21.h"
#include "common/PointsLettre.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

namespace pof::test {
namespace {

using namespace testing;

auto between(int min, int max) {
    return AllOf(Ge(min), Le(max));
}

int nbCaracteres(const std::string& texte) {
    // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are skipped.
    // "é" is the two bytes C3 A9, of which only C3 counts.
    return static_cast<int>(std::ranges::count_if(texte, [](char c) { return (c & 0xC0) != 0x80; }));
}

template <class T>
int nbDifferents(const std::vector<T>& liste) {
    return static_cast<int>(std::set(liste.begin(), liste.end()).size());
}

/// Whether an outcome, as its box names it, has the property that the sentence states after "Obtenir ".
/// Read from the words alone, apart from the banks' own events, so that a key which says otherwise fails.
bool aLaPropriete(const std::string& propriete, const std::string& issue) {
    std::smatch m;
    static std::map<std::string, std::regex> motifs;
    const auto est = [&](const std::string& motif) {
        // `try_emplace` compiles a pattern only if it is new. The whole text must match; `m` then
        // holds the captures, which point into `propriete`.
        return std::regex_match(propriete, m, motifs.try_emplace(motif, motif).first->second);
    };
    // Only for use after an `est` that matched with digits as its first group; otherwise
    // `std::stoi` throws.
    const auto k = [&] { return std::stoi(m[1]); };
    std::smatch carte;
    // The form of the outcome picks the branch: a card begins with a small article, as in "l'As de
    // Cœur", which gives "As" and "Cœur"; a letter is a capital; the rest must be a number.
    if (std::regex_match(issue, carte, std::regex("(?:le |la |l')(\\S+) de (\\S+)"))) {
        const std::string rang = carte[1];
        const std::string enseigne = carte[2];
        const bool rouge = enseigne == "Cœur" || enseigne == "Carreau";
        if (est("une carte (rouge|noire)"))
            return rouge == (m[1] == "rouge");
        if (est("une figure \\(Valet, Dame ou Roi\\)"))
            return rang == "Valet" || rang == "Dame" || rang == "Roi";
        if (est("une? (\\S+) ou une? (\\S+)"))
            return rang == m[1] || rang == m[2];
        if (est("une? (\\S+)"))
            return rang == m[1] || enseigne == m[1];
    } else if (std::isupper(static_cast<unsigned char>(issue.at(0)))) {
        const char lettre = issue.at(0);
        const bool voyelle = std::string_view("AEIOUY").find(lettre) != std::string_view::npos;
        const int points = pointsLettre(lettre);
        // The article is optional because a negated sentence has "de": "Ne pas obtenir de
        // voyelle." leaves "de voyelle" here.
        if (est("(?:une |de )?(voyelle|consonne)"))
            return voyelle == (m[1] == "voyelle");
        if (est("(?:une |de )?lettre du mot ([A-Z]+)"))
            return m[1].str().find(lettre) != std::string::npos;
        if (est("une lettre qui vaut exactement (\\d+) points?"))
            return points == k();
        if (est("une lettre qui vaut plus de (\\d+) points?"))
            return points > k();
        if (est("une lettre qui vaut au moins (\\d+) points?"))
            return points >= k();
        if (est("une lettre qui vaut moins de (\\d+) points?"))
            return points < k();
        if (est("une lettre placée (avant|après) ([A-Z]) dans l'alphabet"))
            return m[1] == "avant" ? lettre < m[2].str().at(0) : lettre > m[2].str().at(0);
    } else {
        const int n = std::stoi(issue);
        if (est("un nombre (pair|impair)"))
            return (n % 2 == 0) == (m[1] == "pair");
        if (est("un multiple de (\\d+)") || est("un nombre divisible par (\\d+)"))
            return n % k() == 0;
        if (est("un nombre qui n'est pas (?:un multiple de|divisible par) (\\d+)"))
            return n % k() != 0;
        // 0 is ruled out first because `k() % 0` is undefined, and a device that shows the label 0
        // does have it asked about.
        if (est("un diviseur de (\\d+)"))
            return n != 0 && k() % n == 0;
        if (est("un nombre plus grand que (\\d+)"))
            return n > k();
        if (est("un nombre plus petit que (\\d+)"))
            return n < k();
        if (est("(\\d+) ou plus"))
            return n >= k();
        if (est("(\\d+) ou moins"))
            return n <= k();
        if (est("le double de (\\d+)"))
            return n == 2 * k();
        // A table goes from 1 times to 10 times its number.
        if (est("un résultat de la table de (\\d+)"))
            return n % k() == 0 && n >= k() && n <= 10 * k();
        if (est("un nombre qui n'est pas un résultat de la table de (\\d+)"))
            return !(n % k() == 0 && n >= k() && n <= 10 * k());
    }
    // A wording that no pattern reads throws instead of counting as false, so a new kind of
    // sentence fails its test until a pattern is added.
    throw std::invalid_argument("no reading of \"" + propriete + "\" for " + issue);
}

/// Whether an outcome realises the event that the sentence states.
bool realise(const std::string& evt, const std::string& issue) {
    std::smatch m;
    if (!std::regex_match(evt, m, std::regex("(Obtenir|Ne pas obtenir) (.+)\\.")))
        throw std::invalid_argument("not an event: " + evt);
    // The `!=` flips the answer for a negated sentence: for "Ne pas obtenir de voyelle." and "B"
    // it is false != true, so the event is realised.
    return aLaPropriete(m[2], issue) != (m[1] == "Ne pas obtenir");
}

template <class Question, class Mesure>
std::vector<int> chacune(const std::vector<Question>& banque, Mesure mesure) {
    std::vector<int> valeurs(banque.size());
    // `mesure` goes through `std::invoke`, so a pointer to a member such as
    // `&QuestionDenombrement::sol` serves as well as a function.
    std::ranges::transform(banque, valeurs.begin(), mesure);
    return valeurs;
}

TEST(Banques15, KeysAreThoseCountedByHand) {
    const auto sol = &QuestionDenombrement::sol;
    EXPECT_THAT(chacune(arrayRoue15(), sol), ElementsAre(2, 3, 2, 4, 3, 3, 4, 5, 3, 4, 4, 5, 8));
    EXPECT_THAT(chacune(arrayLettre15(), sol), ElementsAre(5, 3, 5, 3, 4, 2, 2, 6, 4, 2, 5, 4, 3));
    EXPECT_THAT(chacune(arrayJeton15(), sol), ElementsAre(4, 4, 5, 6, 6, 5, 2, 4, 3, 5, 3, 4, 2));
    EXPECT_THAT(chacune(arrayPCartes15(), sol), ElementsAre(4, 5, 6, 3, 2, 4, 3, 2, 4, 5, 4, 3, 2));
    EXPECT_THAT(chacune(arrayCartes15(), sol), ElementsAre(32, 16, 16, 8, 8, 8, 8, 4, 4, 4, 4, 12, 20));
}

TEST(Banques15, EveryQuestionHasOneRightChoiceAndTextsThatFit) {
    // Shared by all five banks, so a sentence may not come back in another bank either.
    std::set<std::string> enonces;
    for (const auto& banque :
         {arrayRoue15(), arrayLettre15(), arrayJeton15(), arrayPCartes15(), arrayCartes15()})
        for (const QuestionDenombrement& q : banque) {
            SCOPED_TRACE(q.exp + "\n" + q.commentaire);
            EXPECT_TRUE(enonces.insert(q.exp).second);
            EXPECT_THAT(q.val, AllOf(SizeIs(AnyOf(4U, 5U)), Contains(q.sol), Each(between(1, 32))));
            // Looks for a choice not smaller than the next, so reaching the end means strictly
            // ascending: 2, 4, 4 would stop at the first 4. The key therefore appears just once.
            EXPECT_EQ(std::ranges::adjacent_find(q.val, std::greater_equal()), q.val.end());
            EXPECT_THAT(nbCaracteres(q.exp), between(43, 112));
            EXPECT_THAT(nbCaracteres(q.commentaire), between(47, 105));
            EXPECT_THAT(q.exp + q.commentaire, Not(HasSubstr("{")));
            // The space in front keeps "15 issues." from passing for a key of 5.
            EXPECT_THAT(q.commentaire, EndsWith(" " + std::to_string(q.sol) + " issues."));
            EXPECT_EQ(std::ranges::count(q.commentaire, '\n'), q.values.empty() ? 0 : 1);
        }
}

TEST(Banques15, ItemsThatLookAlikeAllCountUnlessNoLineSeparatesThem) {
    const std::vector couleurs{rouge, rouge, bleu, rouge, vert, vert, rouge};
    EXPECT_EQ(roueAvecRayons(unies(couleurs), Observe::Couleur, {}).sol, 7);
    // Without lines, neighbours of one colour merge, and the last sector touches the first: red
    // red, blue, red, green green, red are five runs, of which the outer two join, leaving 4.
    EXPECT_EQ(roueSansRayons(couleurs, {}).sol, 4);
    EXPECT_EQ(tirageDeJeton(unies({rouge, rouge, bleu, bleu}), {}, Observe::Couleur, {}).sol, 4);
}

TEST(Banques21, EveryQuestionCanBeAnsweredOnSixBoxes) {
    std::vector<std::size_t> tailles;
    for (const auto& banque :
         {arrayDe21(), arrayRoue21(), arrayLettres21(), arrayJetons21(), arrayCartes21()}) {
        tailles.push_back(banque.size());
        // Made anew for each bank. A sentence may come back with another device, but not with the
        // same values in the same order.
        std::set<std::pair<std::string, std::vector<std::string>>> vues;
        for (const QuestionIssues& q : banque) {
            SCOPED_TRACE(q.evt);
            EXPECT_TRUE(vues.emplace(q.evt, q.values).second);
            EXPECT_THAT(nbDifferents(q.issues), AllOf(std::ssize(q.issues), between(3, 6)));
            EXPECT_THAT(q.rep, AllOf(Not(IsEmpty()), IsSubsetOf(q.issues)));
        }
    }
    EXPECT_THAT(tailles, ElementsAre(23, 21, 21, 24, 11));
}

TEST(Banques21, EveryKeyIsWhatTheSentenceSaysOfTheDevice) {
    for (const auto& banque :
         {arrayDe21(), arrayRoue21(), arrayLettres21(), arrayJetons21(), arrayCartes21()})
        for (const QuestionIssues& q : banque) {
            SCOPED_TRACE(q.evt);
            std::vector<std::string> attendues;
            for (const std::string& issue : q.issues)
                if (realise(q.evt, issue))
                    attendues.push_back(issue);
            EXPECT_THAT(q.rep, UnorderedElementsAreArray(attendues));
            const std::string& premiere = q.values.front();
            // "CA" is a capital followed by more, unlike the single "A" or a number such as "12".
            if (premiere.size() > 1 && std::isupper(static_cast<unsigned char>(premiere[0])))
                continue; // Card codes, which the boxes name in words.
            // Every label has its box, but 0, which the event must then leave out.
            std::vector<std::string> labels;
            for (const std::string& label : q.values)
                if (label != "0" && std::ranges::count(labels, label) == 0)
                    labels.push_back(label);
            // Order matters: the boxes follow the first appearance of each label, so 0, 5, 8, 5
            // gives 5, 8.
            EXPECT_EQ(q.issues, labels);
            if (std::ranges::count(q.values, "0") > 0) {
                EXPECT_FALSE(realise(q.evt, "0"));
            }
        }
}

TEST(Banques21, SentenceAndKeyComeFromOneEvent) {
    struct Cas {
        Objet objet;
        Issues dispositif;
        Demande demande;
        std::string evt;
        std::vector<std::string> rep;
    };
    const Issues main = cartes({"CA", "PD", "Ca7", "TV"});
    const std::vector<Cas> table{
        {objet::face, nombres({3, 4, 5}), ouPlus(4), "Obtenir 4 ou plus.", {"4", "5"}},
        {objet::face, nombres({3, 4, 5}), ouMoins(4), "Obtenir 4 ou moins.", {"3", "4"}},
        {objet::secteur, nombres({0, 5, 8, 5}), impair(), "Obtenir un nombre impair.", {"5"}},
        {objet::jeton, nombres({3, 6, 12}), doubleDe(6), "Obtenir le double de 6.", {"12"}},
        {objet::jeton, nombres({21, 27}), dansLaTableDe(7), "Obtenir un résultat de la table de 7.", {"21"}},
        {objet::jeton,
         lettres("ADE"),
         apresLaLettre('D'),
         "Obtenir une lettre placée après D dans l'alphabet.",
         {"E"}},
        {objet::lettre, lettres("BANANE"), nePasObtenir(voyelle()), "Ne pas obtenir de voyelle.", {"B", "N"}},
        {objet::carte,
         main,
         carteRouge(),
         "Obtenir une carte rouge.",
         {"l'As de Cœur", "le Sept de Carreau"}},
        {objet::carte,
         main,
         unDesRangs(Rang::Valet, Rang::Dame),
         "Obtenir un Valet ou une Dame.",
         {"la Dame de Pique", "le Valet de Trèfle"}},
    };
    for (const Cas& cas : table) {
        const QuestionIssues q = questionsIssues(cas.objet, {{cas.dispositif, {cas.demande}}}).at(0);
        EXPECT_EQ(q.evt, cas.evt);
        // Compared in order: the key follows the device, and a repeated label appears once, as the
        // N of BANANE does.
        EXPECT_EQ(q.rep, cas.rep) << cas.evt;
    }
}

TEST(Banques21, ZeroIsShownButNeverOfferedNorNeeded) {
    const Issues roue = nombres({0, 5, 8, 5});
    const QuestionIssues q = questionsIssues(objet::secteur, {{roue, {impair()}}}).at(0);
    EXPECT_THAT(q.values, ElementsAre("0", "5", "8", "5"));
    EXPECT_THAT(q.issues, ElementsAre("5", "8"));
    // 0 is even but has no box, so the event would hold for an outcome that cannot be chosen, and
    // building the question throws.
    EXPECT_THROW(questionsIssues(objet::secteur, {{roue, {pair()}}}), std::logic_error);
}

} // namespace
} // namespace pof::test
