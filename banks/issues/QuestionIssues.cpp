/*
 * Turns devices and the events asked about them into tick-box questions. For each pair, question
 * words the event, then walks the device once to fill boxes and answers together. Negation leaves
 * the property as it is, and changes only the wording and the test.
 */
#include "banks/issues/QuestionIssues.h"

#include "banks/Evenements.h"
#include "banks/Francais.h"

#include <algorithm>
#include <stdexcept>

namespace pof {
namespace {

std::string nomDe(const Issue& issue, Objet objet) {
    return objet.nom == objet::carte.nom ? laCarte(issue.carte()).phrase(objet) : issue.etiquette;
}

QuestionIssues question(Objet objet, const Issues& dispositif, const Demande& demande) {
    QuestionIssues question{.values = etiquettesDe(dispositif), .colors = couleursDe(dispositif)};
    const std::string phrase = demande.propriete.phrase(objet);
    question.evt = (demande.negative ? "Ne pas obtenir " + apresNegation(phrase) : "Obtenir " + phrase) + ".";
    for (const Issue& issue : dispositif) {
        const std::string nom = nomDe(issue, objet);
        // Works as an exclusive or: with negative set, 5 realises "not an even number" because
        // false != true.
        const bool realise = demande.propriete.realisePar(issue) != demande.negative;
        if (issue.nombre() == 0 && realise)
            throw std::logic_error("0 has no tick box, but realises: " + question.evt);
        // Labels 2, 5, 2 give boxes 2 and 5. The check for 0 must come first, or a right answer
        // would be dropped silently.
        if (issue.nombre() == 0 || std::ranges::count(question.issues, nom) > 0)
            continue;
        question.issues.push_back(nom);
        if (realise)
            question.rep.push_back(nom);
    }
    return question;
}

} // namespace

Demande nePasObtenir(Evenement propriete) {
    Demande demande(std::move(propriete));
    demande.negative = true;
    return demande;
}

std::vector<QuestionIssues> questionsIssues(Objet objet, const std::vector<Experience>& experiences) {
    std::vector<QuestionIssues> questions;
    for (const auto& [dispositif, demandes] : experiences)
        for (const Demande& demande : demandes)
            questions.push_back(question(objet, dispositif, demande));
    return questions;
}

} // namespace pof
