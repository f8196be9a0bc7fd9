/*
 * Builds counting questions whose answer is the length of a list of names that the explanation
 * then cites. A builder keeps the items that take part, names each one and hands the names to
 * redige, which fills the wording. For wheels, letters and tokens, montre then adds the picture,
 * taken from the whole device and not from the items kept. A hand of cards goes into its own
 * field, and a draw from the full deck leaves the picture fields empty.
 */
#include "banks/issues/QuestionDenombrement.h"

#include "banks/Evenements.h"
#include "banks/Francais.h"

#include <algorithm>

namespace pof {
namespace {

using Mots = std::vector<std::string>;

Issues retenues(const Issues& objets, const Selection& parmi) {
    return parmi ? parmi->favorables(objets) : objets;
}

std::string groupe(Objet objet, const Selection& parmi) {
    // Without an event the plural is the bare noun plus "s", so an Objet used here needs a regular
    // plural.
    return parmi ? parmi->groupe(objet) : std::string(objet.nom) + "s";
}

Mots noms(const Issues& issues, Observe observe) {
    Mots mots;
    for (const Issue& issue : issues)
        mots.push_back(observe == Observe::Couleur ? nomCouleur(issue.couleur.value()) : issue.etiquette);
    return mots;
}

/// Cards of one rank are cited by their suits, others by their ranks.
Mots nomsDesCartes(const Issues& issues) {
    // front() is read only when there is a card to compare, so an empty list is harmless: all_of
    // is then true and no name is produced.
    const auto memeRang = [&](const Issue& issue) {
        return issue.carte().rang == issues.front().carte().rang;
    };
    const bool parEnseigne = std::ranges::all_of(issues, memeRang);
    Mots mots;
    for (const Issue& issue : issues)
        mots.push_back(parEnseigne ? nomEnseigne(issue.carte().enseigne) : nomRang(issue.carte().rang));
    return mots;
}

/// `issues` holds one name for each outcome; `liaison` comes between what was counted and the conclusion.
QuestionDenombrement redige(const Formulation& formulation, const std::string& groupe, const Mots& issues,
                            char liaison) {
    const int sol = static_cast<int>(issues.size());
    // Only {groupe} is filled in the statement, whereas the finding also takes {n} and {liste};
    // either of those in exp would reach the pupil as written.
    std::string constat = remplace(formulation.constat, "{groupe}", groupe);
    constat = remplace(constat, "{n}", std::to_string(sol));
    constat = remplace(constat, "{liste}", enumere(issues));
    return {.exp = remplace(formulation.exp, "{groupe}", groupe),
            .val = formulation.val,
            .sol = sol,
            .commentaire = constat + '.' + liaison + "L'expérience a donc " + quantite(sol, "issue") + '.'};
}

QuestionDenombrement montre(QuestionDenombrement question, const Issues& objets) {
    question.values = etiquettesDe(objets);
    question.colors = couleursDe(objets);
    return question;
}

} // namespace

QuestionDenombrement roueAvecRayons(const Issues& secteurs, Observe observe, const Formulation& formulation) {
    return montre(redige(formulation, "secteurs", noms(secteurs, observe), '\n'), secteurs);
}

QuestionDenombrement roueSansRayons(const std::vector<Color>& couleurs, const Formulation& formulation) {
    std::vector<Color> zones;
    std::ranges::unique_copy(couleurs, std::back_inserter(zones));
    // The wheel is a circle, so equal first and last zones are one: red, red, blue, red becomes
    // red, blue, red, then red, blue, which makes 2 outcomes. One removal is enough, because
    // neighbouring zones already differ. The size test spares a wheel of a single colour.
    if (zones.size() > 1 && zones.front() == zones.back())
        zones.pop_back();
    auto question = redige(formulation, "secteurs", noms(unies(zones), Observe::Couleur), '\n');
    question.rayonTrans = true;
    // The picture keeps the unmerged sectors; only the count uses the zones.
    return montre(question, unies(couleurs));
}

QuestionDenombrement tirageDeLettre(std::string_view mot, const Selection& parmi,
                                    const Formulation& formulation) {
    const Issues tuiles = lettres(mot);
    return montre(
        redige(formulation, groupe(objet::lettre, parmi), etiquettesDe(retenues(tuiles, parmi)), '\n'),
        tuiles);
}

QuestionDenombrement tirageDeJeton(const Issues& jetons, const Selection& parmi, Observe observe,
                                   const Formulation& formulation) {
    return montre(
        redige(formulation, groupe(objet::jeton, parmi), noms(retenues(jetons, parmi), observe), '\n'),
        jetons);
}

QuestionDenombrement tirageDeCarte(const std::vector<CodeCarte>& main, const Selection& parmi,
                                   const Formulation& formulation) {
    auto question =
        redige(formulation, groupe(objet::carte, parmi), nomsDesCartes(retenues(cartes(main), parmi)), ' ');
    question.cartes = main;
    return question;
}

QuestionDenombrement tirageDansLeJeu(const Selection& parmi, const Formulation& formulation) {
    return redige(formulation, groupe(objet::carte, parmi), nomsDesCartes(retenues(cartes(jeuDe32()), parmi)),
                  ' ');
}

} // namespace pof
