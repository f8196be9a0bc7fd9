/*
 * Draws the questions of the probability line, judges a colouring and words the reason when it is
 * wrong. calculProba25 compares the place reached by the favourable marbles with the one asked
 * for. On a miss, raison and nombreEnExemple both start from zoneDeLaCouleur, which turns a
 * contrary event into a question about its own colour, so the message and the example agree on the
 * number of marbles.
 */
#include "devices/QuestionBilles.h"

#include "common/Nombres.h"

namespace pof {
namespace {

using enum CouleurBille;
using std::to_string;

/// The names of a colour and of the two others, in the orders in which the messages give them.
struct Mots {
    std::string couleur;
    std::string autres;
    std::string autresInverses;
    // The same as autres except for blue, where the two colours are swapped.
    std::string reste;
    std::string enAutres;
};

// The rows are indexed by the value of the colour, so they must keep the enumeration's order. The
// contraires of phrase depend on the same order.
Mots motsDe(CouleurBille couleur) {
    const std::array<Mots, 3> mots{{
        {"bleu", "vert ou rouge", "rouge ou vert", "rouge ou vert", "en rouge ou en vert"},
        {"vert", "rouge ou bleu", "bleu ou rouge", "rouge ou bleu", "en rouge ou en bleu"},
        {"rouge", "vert ou bleu", "bleu ou vert", "vert ou bleu", "en vert ou en bleu"},
    }};
    return mots.at(static_cast<std::size_t>(couleur));
}

// The most marbles that stay strictly under half: 3 of 8, and also 3 of 7.
int justeSousLaMoitie(int nbBilles) {
    return (nbBilles - 1) / 2;
}

// The fewest marbles strictly over half: 5 of 8, and 4 of 7.
int justeSurLaMoitie(int nbBilles) {
    return nbBilles / 2 + 1;
}

/// Where the event's own colour must stand: the contrary of an event lies opposite it on the line.
ZoneProba zoneDeLaCouleur(const QuestionBilles& question) {
    // Places count from 1, so the mirror of place 2 among five is 5 + 1 - 2 = 4, and the middle
    // one is its own mirror.
    return question.evenement.contraire ? static_cast<ZoneProba>(nbZones + 1 - numero(question.zone))
                                        : question.zone;
}

std::string raisonMoitie(const EvenementBille& evenement) {
    const Mots mots = motsDe(evenement.couleur);
    return "il fallait colorier la moitié des billes " +
           (evenement.contraire ? mots.enAutres + " (et l'autre moitié en " + mots.couleur + ") !"
                                : "en " + mots.couleur + " !");
}

std::string raisonMinorite(const EvenementBille& evenement, int nbBilles) {
    const Mots mots = motsDe(evenement.couleur);
    const std::string fin =
        "en " + mots.couleur + (evenement.contraire ? ", et le reste en " + mots.reste : "");
    // For 4 marbles the maximum is 1, which calls for the singular wordings below; 5 marbles
    // already give 2.
    if (const int maximum = justeSousLaMoitie(nbBilles); maximum > 1)
        return "tu pouvais colorier de 1 à " + to_string(maximum) + " billes " + fin +
               (evenement.contraire && evenement.couleur == Bleue ? "  !" : " !");
    if (evenement.contraire && evenement.couleur == Rouge)
        return "il fallait une seule bille " + fin + " !";
    return " tu ne pouvais colorier qu'une seule bille " + fin + " !";
}

std::string raisonMajorite(const EvenementBille& evenement, int nbBilles) {
    const Mots mots = motsDe(evenement.couleur);
    if (nbBilles > 5)
        return "tu pouvais colorier entre " + to_string(justeSurLaMoitie(nbBilles)) + " et " +
               to_string(nbBilles - 1) + " billes en " + mots.couleur + " (et le reste en " +
               mots.autresInverses + ") !";
    const auto ilFallait = [](const std::string& dansA, const std::string& horsDeA) {
        return "il fallait colorier " + dansA + " (et " + horsDeA + ") !";
    };
    // With 4 marbles, just over half is 3 and so is the total less one, which leaves a single
    // answer. The last return is for 5 marbles.
    if (nbBilles == 4)
        return evenement.contraire ? ilFallait("une bille en " + mots.autres, "3 billes en " + mots.couleur)
                                   : ilFallait("3 billes en " + mots.couleur, "une bille en " + mots.autres);
    return evenement.contraire ? ilFallait("2 billes en " + mots.autres, "3 billes en " + mots.couleur)
                               : ilFallait("3 ou 4 billes en " + mots.couleur, "le reste en " + mots.autres);
}

std::string raison(const QuestionBilles& question) {
    const std::string couleur = motsDe(question.evenement.couleur).couleur;
    switch (zoneDeLaCouleur(question)) {
    case ZoneProba::Impossible: return "il ne fallait colorier aucune bille en " + couleur + " !";
    case ZoneProba::PeuProbable: return raisonMinorite(question.evenement, question.nbBilles);
    case ZoneProba::UneChanceSurDeux: return raisonMoitie(question.evenement);
    case ZoneProba::Probable: return raisonMajorite(question.evenement, question.nbBilles);
    case ZoneProba::Certain: break;
    }
    return "il fallait colorier toutes les billes en " + couleur + " !";
}

int tire(Hasard& hasard, int min, int max, int pas = 1) {
    return arrondi(hasard.zelbo(min, max, pas, -1));
}

/// A right number of marbles of the event's own colour, which the reason allows.
int nombreEnExemple(const QuestionBilles& question, Hasard& hasard) {
    const int total = question.nbBilles;
    switch (zoneDeLaCouleur(question)) {
    case ZoneProba::Impossible: return 0;
    case ZoneProba::PeuProbable: return tire(hasard, 1, justeSousLaMoitie(total));
    // The half is exact because newQuestionExo25 draws an even number of marbles for this place.
    case ZoneProba::UneChanceSurDeux: return total / 2;
    // For 4 or 5 marbles, 3 is the number that fits each wording of raisonMajorite. Above 5 the
    // draw has the same bounds as the message.
    case ZoneProba::Probable: return total <= 5 ? 3 : tire(hasard, justeSurLaMoitie(total), total - 1);
    case ZoneProba::Certain: break;
    }
    return total;
}

} // namespace

std::string QuestionBilles::phrase() const {
    constexpr std::array contraires{"verte ou rouge", "rouge ou bleue", "verte ou bleue"};
    return "La bille choisie est " + (evenement.contraire
                                          ? contraires.at(static_cast<std::size_t>(evenement.couleur))
                                          : adjectif(evenement.couleur));
}

QuestionBilles newQuestionExo25(int numQuestion, Hasard& hasard) {
    // The one-colour events must stay in the first three entries, since an easy question draws its
    // index from 0 to 2.
    constexpr std::array<EvenementBille, 6> evenements{
        {{Rouge}, {Verte}, {Bleue}, {Rouge, true}, {Verte, true}, {Bleue, true}}};
    const bool facile = numQuestion < 4;
    const auto zone = static_cast<ZoneProba>(tire(hasard, 1, nbZones));
    // Steps of 2 from 4 keep the number even, so that exactly half can be coloured: 4 or 6 at
    // first, then up to 8.
    const int nbBilles = zone == ZoneProba::UneChanceSurDeux ? tire(hasard, 4, facile ? 6 : 8, 2)
                                                             : tire(hasard, 4, facile ? 6 : billesParRangee);
    return {nbBilles, evenements.at(tire(hasard, 0, facile ? 2 : 5)), zone};
}

VerdictBilles calculProba25(const QuestionBilles& question, const Billes& coloriage, Hasard& hasard) {
    // The place is compared, not a number of marbles, so whatever colouring reaches it is right.
    if (zoneDe(question.evenement.favorables(coloriage), question.nbBilles) == question.zone)
        return {.juste = true, .exemple = coloriage};
    // This counts marbles of the event's own colour even for a contrary event, as the place has
    // already been mirrored.
    const int nombre = nombreEnExemple(question, hasard);
    return {.message = "Pour que ce soit le cas, " + raison(question),
            .exemple = completeAuHasard(question.evenement.couleur, nombre, question.nbBilles, hasard)};
}

} // namespace pof
