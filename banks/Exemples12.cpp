/*
 * Holds the worked examples of exercise 12: for each category, devices with three statements, each
 * statement stored with a truth value computed from the device itself. Chances turns a list of
 * outcomes into a function from event to probability, the helpers build devices for coins and
 * targets, and one function per category writes its examples. exemple12 builds the whole table at
 * the first call and hands out references into it. A device can thus be changed without retyping
 * any answer, but the changed example must still have one true statement, which numBonneRep looks
 * up.
 */
#include "banks/Exemples12.h"

#include "banks/Evenements.h"
#include "common/Cibles.h"

#include <algorithm>
#include <numeric>

namespace pof {
namespace {

using Exemples = std::array<Exemple12, nbExemples12>;

/// A device, which gives the probability of an event when called. Weights are whole numbers,
/// so that equal chances compare equal.
struct Chances {
    // Must stay declared before `poids`, whose default value reads its size.
    Issues issues;
    // One weight per outcome, at the same index. Giving only the outcomes makes them equally
    // likely; a device filled afterwards, as in cible, must add to both lists together.
    std::vector<int> poids = std::vector(issues.size(), 1);

    // Adds the weights of the favourable outcomes and divides by the total weight. The sum is a
    // double so that the division is not a whole one: on an ordinary die, an even number gives 3.0
    // / 6, exactly 0.5. Within a device the divisor never changes, so equal sums give identical
    // results and == is reliable. An empty device has a total of 0 and no meaningful probability.
    double operator()(const Evenement& evenement) const {
        double favorables = 0;
        for (std::size_t i = 0; i < issues.size(); ++i)
            favorables += evenement.realisePar(issues[i]) ? poids[i] : 0;
        return favorables / std::reduce(poids.begin(), poids.end());
    }

    /// Whether the event is likelier than each of the labels outside it.
    bool favori(const Evenement& evenement) const {
        // Outcomes inside the event are skipped; for each other one, all those that bear the same
        // label are weighed together as one rival. On a wheel marked 0, 10, 0 and 25, the event
        // "0" has 2/4 against 1/4 for 10 and for 25, so it is the favourite. The comparison is
        // strict: a tie with a rival gives false.
        return std::ranges::all_of(issues, [&](const Issue& autre) {
            // Only the condition is set, as the words of this event are never read.
            const Evenement rival{[&](const Issue& issue) { return issue.etiquette == autre.etiquette; }};
            return evenement.realisePar(autre) || (*this)(rival) < (*this)(evenement);
        });
    }
};

// The outcomes are copied from the device, so the same device can serve several examples.
Exemple12 exemple(const Chances& dispositif, Affirmation a, Affirmation b, Affirmation c) {
    return {dispositif.issues, {std::move(a), std::move(b), std::move(c)}};
}

Chances lancerDePieces(int nbPieces) {
    // Each coin doubles the number of outcomes: 2 for one coin, 4 for two, 8 for three. Listing
    // them all, order included, is what makes them equally likely.
    Issues lancers(1U << nbPieces);
    for (std::size_t i = 0; i < lancers.size(); ++i)
        for (int piece = 0; piece < nbPieces; ++piece)
            lancers[i].etiquette += (i >> piece & 1) != 0 ? 'F' : 'P';
    // Bit number `piece` of the index decides that coin, 1 for F and 0 for P. For two coins, the
    // indices 0 to 3 give PP, FP, PF and FF.
    return {lancers};
}

Evenement nbPiles(int nombre) {
    // Counts the letters P in the label, so it suits only the devices of lancerDePieces. With two
    // coins, exactly one Pile covers FP and PF, a chance of 2/4. As the other coins show Face,
    // nbPiles(0) means that all of them do.
    return {[nombre](const Issue& lancer) { return std::ranges::count(lancer.etiquette, 'P') == nombre; }};
}

Chances cible(int numero) {
    Chances chances;
    for (const ZoneCible& zone : zonesCible(numero)) {
        chances.issues.push_back({zone.points ? std::to_string(*zone.points) : "", zone.couleur});
        // The area is the weight: a dart is as likely to hit a zone as that zone is large, however
        // many zones there are. A zone without points keeps an empty label, so it has no number to
        // offer but still counts in the total.
        chances.poids.push_back(zone.aire());
    }
    return chances;
}

// Hides the function of the same name from Evenements.h for the code of this unnamed namespace,
// because the lookup stops at the nearest scope. The parameter gives the black cards too, and the
// words are left out since only the probability is used.
Evenement carteRouge(bool estRouge = true) {
    return {[estRouge](const Issue& issue) { return issue.carte().estRouge() == estRouge; }};
}

Exemples exemplesDe() {
    // An ordinary die, then two whose faces repeat a number. On `b`, 6 is on three faces of six,
    // so it has exactly one chance in two; on `c`, 5 is on two faces, a chance of 2/6, although
    // only two different numbers can come up.
    const Chances a{nombres({1, 2, 3, 4, 5, 6})}, b{nombres({1, 6, 3, 6, 3, 6})},
        c{nombres({4, 4, 4, 4, 5, 5})};
    // A sure event must equal 1 and an impossible one 0. Both tests are exact, since a sum equal
    // to the total divides to 1 and an empty sum gives 0.
    return {
        exemple(a, {"Le 6 est plus difficile à obtenir que le 1.", a(leNombre(6)) < a(leNombre(1))},
                {"J'ai autant de chances d'obtenir un nombre pair qu'un nombre impair.",
                 a(pair()) == a(impair())},
                {"Il est certain que j'obtiendrai un nombre plus grand que 1.", a(plusGrandQue(1)) == 1}),
        exemple(b, {"Avec ce dé, il est possible d'obtenir un\u00A02.", b(leNombre(2)) > 0},
                {"J'ai autant de chances d'obtenir un 1 qu'un 3.", b(leNombre(1)) == b(leNombre(3))},
                {"J'ai une chance sur deux d'obtenir un 6.", b(leNombre(6)) == 0.5}),
        exemple(c, {"Il est impossible d'obtenir un nombre plus petit que 4.", c(plusPetitQue(4)) == 0},
                {"Il n'y a que des 4 et des 5 : j'ai donc une chance sur deux d'obtenir un 5.",
                 c(leNombre(5)) == 0.5},
                {"J'obtiendrai un nombre pair à coup sûr.", c(pair()) == 1}),
        exemple(a, {"J'ai une chance sur deux d'obtenir un multiple de 3.", a(multipleDe(3)) == 0.5},
                {"Je ne peux pas obtenir de nombre plus grand que 5.", a(plusGrandQue(5)) == 0},
                {"J'ai plus de chances d'obtenir un nombre plus petit que 5 que d'obtenir un 6.",
                 a(plusPetitQue(5)) > a(leNombre(6))}),
    };
}

// A coin has no memory: a statement on the next toss is judged on one toss, whatever came before.
Exemples exemplesPieces() {
    const Chances une = lancerDePieces(1), deux = lancerDePieces(2), trois = lancerDePieces(3);
    // With one coin, no Pile means Face. Both values are 1/2, so any statement that one side is
    // likelier comes out false.
    const double pile = une(nbPiles(1)), face = une(nbPiles(0));
    // Statements on a series of tosses are judged on as many coins tossed together: one Pile and
    // one Face in two tosses has a chance of 2/4, so "forcément" is false. "At least one Face" is
    // certain only if two Piles are impossible, hence the comparison of nbPiles(2) with 0; it is
    // 1/4.
    return {
        exemple(une, {"J'ai une chance sur deux d'obtenir Pile.", pile == 0.5},
                {"J'ai plus de chances d'obtenir Face que Pile.", face > pile},
                {"En deux lancers, j'obtiendrai forcément une fois Pile et une fois Face.",
                 deux(nbPiles(1)) == 1}),
        exemple(
            une,
            {"Si Pile vient de sortir trois fois, Face a plus de chances de sortir ensuite.", face > pile},
            {"Si Pile vient de sortir, j'ai encore une chance sur deux d'obtenir Pile.", pile == 0.5},
            {"Il est impossible d'obtenir Face trois fois de suite.", trois(nbPiles(0)) == 0}),
        exemple(deux, {"J'ai une chance sur deux d'obtenir deux fois Pile.", deux(nbPiles(2)) == 0.5},
                {"J'ai autant de chances d'obtenir deux fois Pile que deux fois Face.",
                 deux(nbPiles(2)) == deux(nbPiles(0))},
                {"Il est certain qu'au moins une des deux pièces tombera sur Face.", deux(nbPiles(2)) == 0}),
        exemple(trois, {"Il est impossible que les trois pièces tombent sur Pile.", trois(nbPiles(3)) == 0},
                {"J'ai plus de chances d'obtenir trois fois Face que trois fois Pile.",
                 trois(nbPiles(0)) > trois(nbPiles(3))},
                {"Il est possible que les trois pièces tombent du même côté.",
                 trois(nbPiles(0)) + trois(nbPiles(3)) > 0}),
    };
}

Exemples exemplesRoue() {
    // Numbers and colours go in pairs, one pair per sector, so both lists need the same length.
    // Here blue has two sectors of four, which makes its statement true and the equality of the
    // three colours false.
    const Chances a{nombres({0, 5, 10, 15}, {rouge, bleu, vert, bleu})};
    const Chances b{nombres({0, 10, 0, 25}, {rouge, vert, jaune, bleu})};
    // Sectors with a colour and no number: only colour events make sense on them. Green has 2
    // chances out of 5 and blue 3, so two colours do not mean one chance in two.
    const Chances c{unies({bleu, vert, vert, bleu, bleu})};
    const Chances d{nombres({5, 10, 15, 25, 50, 0}, {bleu, vert, rouge, bleu, orange, rouge})};
    // 1.0 / 3 can be compared with == because a device that gives one third, such as 2 out of 6,
    // rounds to the same double. Here 25 is on one sector of four, so the statement is false.
    return {
        exemple(a, {"J'ai plus de chances d'obtenir 15 que d'obtenir 0.", a(leNombre(15)) > a(leNombre(0))},
                {"Les trois couleurs ont les mêmes chances de sortir.",
                 a(deCouleur(bleu)) == a(deCouleur(rouge)) && a(deCouleur(bleu)) == a(deCouleur(vert))},
                {"J'ai une chance sur deux de tomber sur un secteur bleu.", a(deCouleur(bleu)) == 0.5}),
        exemple(b, {"Le nombre qui a le plus de chances de sortir est 0.", b.favori(leNombre(0))},
                {"J'ai une chance sur trois d'obtenir 25.", b(leNombre(25)) == 1.0 / 3},
                {"J'ai plus de chances de tomber sur le rouge que sur le vert.",
                 b(deCouleur(rouge)) > b(deCouleur(vert))}),
        exemple(c,
                {"Il y a deux couleurs : j'ai donc une chance sur deux de tomber sur le vert.",
                 c(deCouleur(vert)) == 0.5},
                {"J'ai moins de chances de tomber sur le vert que sur le bleu.",
                 c(deCouleur(vert)) < c(deCouleur(bleu))},
                {"La roue s'arrêtera à coup sûr sur le bleu.", c(deCouleur(bleu)) == 1}),
        exemple(
            d,
            {"J'ai autant de chances de tomber sur le rouge que sur le bleu.",
             d(deCouleur(rouge)) == d(deCouleur(bleu))},
            {"Il est plus difficile d'obtenir 50 que d'obtenir 5.", d(leNombre(50)) < d(leNombre(5))},
            {"J'ai une chance sur deux d'obtenir un nombre plus grand que 20.", d(plusGrandQue(20)) == 0.5}),
    };
}

Exemples exemplesCible() {
    // The zones and their areas come from the numbered targets, so a change to a target can change
    // which statement is true here.
    const Chances a = cible(1), b = cible(2), c = cible(3), d = cible(4);
    // Colour statements add up the areas of that colour, and score statements those of the zones
    // with these points. Saying that more than 100 points is impossible therefore checks each zone
    // of the target, as one dart scores one zone.
    return {
        exemple(a,
                {"Il y a quatre zones : j'ai donc une chance sur quatre de toucher la zone verte.",
                 a(deCouleur(vert)) == 0.25},
                {"J'ai une chance sur deux de toucher la zone rouge.", a(deCouleur(rouge)) == 0.5},
                {"J'ai plus de chances de toucher la zone jaune que la zone bleue.",
                 a(deCouleur(jaune)) > a(deCouleur(bleu))}),
        exemple(b,
                {"J'ai plus de chances de toucher la zone bleue que la zone rouge.",
                 b(deCouleur(bleu)) > b(deCouleur(rouge))},
                {"Il est impossible de toucher la zone jaune.", b(deCouleur(jaune)) == 0},
                {"J'ai autant de chances de toucher la zone jaune que la zone rouge.",
                 b(deCouleur(jaune)) == b(deCouleur(rouge))}),
        exemple(c, {"Le score le plus probable est 100\u00A0points.", c.favori(leNombre(100))},
                {"J'ai une chance sur deux de marquer 50\u00A0points.", c(leNombre(50)) == 0.5},
                {"Avec une seule fléchette, je ne peux pas marquer plus de 100\u00A0points.",
                 c(plusGrandQue(100)) == 0}),
        exemple(d,
                {"J'ai plus de chances de marquer 50\u00A0points que 10\u00A0points.",
                 d(leNombre(50)) > d(leNombre(10))},
                {"J'ai autant de chances de marquer 5\u00A0points que 20\u00A0points.",
                 d(leNombre(5)) == d(leNombre(20))},
                {"Avec une seule fléchette, je peux marquer 30\u00A0points.", d(leNombre(30)) > 0}),
    };
}

Exemples exemplesUrne() {
    // Two tokens are marked 10 and two are blue, so both events have a chance of 2/4 although they
    // share only one token. No token is both red and marked 20, which gives the combined event a
    // chance of 0.
    const Chances a{nombres({10, 10, 20, 30}, {bleu, rouge, vert, bleu})};
    const Chances b{unies({bleu, rouge, vert, bleu, jaune, bleu})};
    // Two red tokens out of six make 2/6, and the single yellow one 1/6: the true statement is the
    // comparison between them.
    const Chances c{unies({rouge, rouge, vert, marron, jaune, marron})};
    const Chances d{nombres({5, 5, 15, 20}, {marron, rouge, vert, marron})};
    // The test with couleurEt needs both conditions on the same token; checking that red and 20
    // each exist would wrongly make the statement true.
    return {
        exemple(
            a,
            {"J'ai autant de chances de tirer un jeton bleu qu'un jeton marqué 10.",
             a(deCouleur(bleu)) == a(leNombre(10))},
            {"Le nombre qui a le plus de chances de sortir est 30.", a.favori(leNombre(30))},
            {"Il est possible de tirer un jeton rouge marqué 20.", a(couleurEt(rouge, leNombre(20))) > 0}),
        exemple(b,
                {"Avec quatre couleurs, j'ai une chance sur quatre de tirer un jeton rouge.",
                 b(deCouleur(rouge)) == 0.25},
                {"J'ai plus de chances de tirer le jeton vert que le jeton jaune.",
                 b(deCouleur(vert)) > b(deCouleur(jaune))},
                {"J'ai une chance sur deux de tirer un jeton bleu.", b(deCouleur(bleu)) == 0.5}),
        exemple(c, {"J'ai une chance sur deux de tirer un jeton rouge.", c(deCouleur(rouge)) == 0.5},
                {"J'ai moins de chances de tirer un jeton jaune qu'un jeton rouge.",
                 c(deCouleur(jaune)) < c(deCouleur(rouge))},
                {"Il est impossible de tirer un jeton vert.", c(deCouleur(vert)) == 0}),
        exemple(
            d, {"Je tirerai un multiple de 5, c'est certain.", d(multipleDe(5)) == 1},
            {"J'ai plus de chances de tirer un nombre pair qu'un nombre impair.", d(pair()) > d(impair())},
            {"J'ai autant de chances de tirer le nombre 5 que le nombre 15.",
             d(leNombre(5)) == d(leNombre(15))}),
    };
}

Exemples exemplesLettres() {
    // One token per character, so a repeated letter is likelier: in "ABBCCD", B and C have 2
    // chances out of 6 each, A and D only 1.
    const Chances a{lettres("BCDE")}, b{lettres("BHKJ")}, c{lettres("ABBCCD")}, d{lettres("KLMNPQ")};
    // The points of a letter never weigh on its chances. The J and the B are each on one token of
    // "BHKJ", so the J is not harder to draw, whatever it is worth.
    return {
        exemple(a, {"J'ai une chance sur deux de tirer une voyelle.", a(voyelle()) == 0.5},
                {"J'ai plus de chances de tirer une consonne qu'une voyelle.", a(consonne()) > a(voyelle())},
                {"Je ne peux pas tirer de lettre qui vaut 2\u00A0points.", a(vaut(2)) == 0}),
        exemple(
            b, {"Il est possible de tirer une voyelle.", b(voyelle()) > 0},
            {"Le J vaut 8\u00A0points : j'ai donc moins de chances de le tirer que le B.",
             b(laLettre('J')) < b(laLettre('B'))},
            {"Je tirerai à coup sûr une lettre qui vaut au moins 3\u00A0points.", b(vautAuMoins(3)) == 1}),
        exemple(c, {"J'ai autant de chances de tirer un B qu'un C.", c(laLettre('B')) == c(laLettre('C'))},
                {"La lettre qui a le plus de chances de sortir est le A.", c.favori(laLettre('A'))},
                {"J'ai une chance sur quatre de tirer le D.", c(laLettre('D')) == 0.25}),
        exemple(d, {"J'ai une chance sur deux de tirer une consonne.", d(consonne()) == 0.5},
                {"J'ai plus de chances de tirer une lettre à 3\u00A0points qu'une lettre à 10\u00A0points.",
                 d(vaut(3)) > d(vaut(10))},
                {"Il est impossible de tirer une lettre du mot LUNE.", d(lettreDuMot("LUNE")) == 0}),
    };
}

Exemples exemplesCartes() {
    using enum Enseigne;
    using enum Rang;
    // A code gives the suit, then the rank: "CaD" is the Queen of the suit written "Ca". The suits
    // "Ca" and "C" are distinct, so the a must not be dropped.
    const Chances a{cartes({"Ca8", "P7", "PD", "CV"})}, b{cartes({"CaA", "CaR", "PA", "TV"})};
    // The same code appears twice on purpose of the count: that card has 2 chances out of 6
    // against 1 for each other label, so favori accepts it.
    const Chances c{cartes({"P8", "CaA", "P7", "Ca7", "TD", "CaA"})};
    const Chances d{cartes({"T8", "CD", "C8", "Ca7", "PD", "TD"})};
    // In `d`, three cards of six are Queens, which gives exactly 0.5, while one Seven against two
    // Eights makes the equality false.
    return {
        exemple(a, {"J'ai une chance sur deux de tirer une carte rouge.", a(carteRouge()) == 0.5},
                {"Il est possible de tirer un Trèfle.", a(dEnseigne(Trefle)) > 0},
                {"J'ai plus de chances de tirer une Dame qu'un Sept.", a(deRang(Dame)) > a(deRang(Sept))}),
        exemple(b, {"J'ai moins de chances de tirer un As qu'un Roi.", b(deRang(As)) < b(deRang(Roi))},
                {"Je tirerai un Carreau à coup sûr.", b(dEnseigne(Carreau)) == 1},
                {"Il est impossible de tirer un Cœur.", b(dEnseigne(Coeur)) == 0}),
        exemple(
            c, {"Je ne peux pas tirer de Dame.", c(deRang(Dame)) == 0},
            {"La carte que j'ai le plus de chances de tirer est l'As de Carreau.", c.favori(laCarte("CaA"))},
            {"J'ai plus de chances de tirer une carte noire qu'une carte rouge.",
             c(carteRouge(false)) > c(carteRouge())}),
        exemple(d,
                {"J'ai autant de chances de tirer un Sept qu'un Huit.", d(deRang(Sept)) == d(deRang(Huit))},
                {"Il est possible de tirer la Dame de Carreau.", d(laCarte("CaD")) > 0},
                {"J'ai une chance sur deux de tirer une Dame.", d(deRang(Dame)) == 0.5}),
    };
}

} // namespace

int Exemple12::numBonneRep() const {
    // Numbered from 1: for the first die example the truth values are false, true, false, so the
    // answer is 2. Only the first true statement is found, so a second one would go unnoticed;
    // with none, the result is one more than the number of statements.
    return 1 + static_cast<int>(std::ranges::find(affirmations, true, &Affirmation::vraie) -
                                affirmations.begin());
}

const Exemple12& exemple12(Categorie12 categorie, int numExemple) {
    // Built once, at the first call, and kept until the program ends, so the references returned
    // stay valid. The order of the calls must follow the numbers of the categories, since nothing
    // else links a category to its examples. An error thrown while building, such as a colour
    // without a name, reaches that caller whatever category was asked for.
    static const std::array exemples{exemplesDe(),   exemplesPieces(),  exemplesRoue(),  exemplesCible(),
                                     exemplesUrne(), exemplesLettres(), exemplesCartes()};
    // Categories and examples are both numbered from 1, hence the two subtractions. A number
    // outside the table, 0 included, makes at() throw instead of reading past the end.
    return exemples.at(numero(categorie) - 1).at(numExemple - 1);
}

} // namespace pof
