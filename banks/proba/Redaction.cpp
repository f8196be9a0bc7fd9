/*
 * Turns outcomes and events into finished records. For each event, ajoute gets the raw fraction
 * from part, stores it reduced as the answer, and passes the raw one to conclut so that the
 * explanation can show both forms. It reads objet and conclusion at each call, so changing
 * conclusion between two calls affects later records only.
 */
#include "banks/proba/Redaction.h"

#include "banks/Francais.h"

namespace pof {
namespace {

std::string enChances(Fraction chances, const std::string& phrase) {
    const std::string but = "d'obtenir " + phrase;
    if (chances.numerateur == 0)
        return "On n'a donc aucune chance " + but + " : c'est un événement impossible.";
    // Handled before the general sentence, so that 6 out of 6 is not also offered as 1 out of 1.
    if (chances.numerateur == chances.denominateur)
        return "On a donc " + chancesSur(chances) + " " + but + " : c'est un événement certain.";
    return onADonc(chances, but) + ".";
}

std::string enProbabilite(Fraction probabilite) {
    if (probabilite.numerateur == 0)
        return "l'événement est impossible, sa probabilité est égale à 0.";
    if (probabilite.numerateur == probabilite.denominateur)
        return "l'événement est certain, sa probabilité est égale à 1.";
    return "la probabilité de cet événement est donc égale à " + enLettres(probabilite) +
           (probabilite.seReduit() ? ", soit " + enLettres(probabilite.reduite()) : "") + ".";
}

std::string conclut(Conclusion conclusion, Fraction chances, const std::string& phrase) {
    if (conclusion == Conclusion::Probabilite)
        return " : " + enProbabilite(chances);
    // The separator belongs to the conclusion: it closes or continues the event's own sentence,
    // which has no final punctuation.
    return (conclusion == Conclusion::Chances ? ".\n" : ". ") + enChances(chances, phrase);
}

} // namespace

Fraction part(const Evenement& evenement, const Issues& issues) {
    // Counts outcomes one by one, repeats included; issues must not be empty, since its size is
    // the denominator.
    return {static_cast<int>(evenement.favorables(issues).size()), static_cast<int>(issues.size())};
}

std::string chancesSur(Fraction chances) {
    return quantite(chances.numerateur, "chance") + " sur " + std::to_string(chances.denominateur);
}

std::string onADonc(Fraction chances, const std::string& but) {
    return "On a donc " + chancesSur(chances) + " " + but +
           (chances.seReduit() ? " (ou " + chancesSur(chances.reduite()) + ")" : "");
}

void Redaction::ajoute(int niveau, const Issues& issues, const std::vector<Evenement>& evenements) {
    QuestionProba question{.niveau = niveau, .values = etiquettesDe(issues), .colors = couleursDe(issues)};
    for (const Evenement& evenement : evenements) {
        const Fraction chances = part(evenement, issues);
        const std::string phrase = evenement.phrase(objet);
        question.evenements.push_back(
            {phrase, chances.reduite(),
             evenement.constat(issues, objet) + conclut(conclusion, chances, phrase)});
    }
    banque.push_back(std::move(question));
}

void Redaction::repeteAuNiveau3(std::size_t position) {
    // Works on a copy, so the original keeps its level, and appends it, so earlier positions stay
    // put. Position 0 wraps to a huge index, which at rejects with an exception.
    QuestionProba question = banque.at(position - 1);
    question.niveau = 3;
    banque.push_back(std::move(question));
}

} // namespace pof
