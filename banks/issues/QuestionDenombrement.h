#pragma once

#include "banks/Evenement.h"

namespace pof {

/// An experiment of exercise 15, whose outcomes are to be counted.
struct QuestionDenombrement {
    std::string exp;         ///< The statement.
    std::vector<int> val;    ///< The choices, in ascending order.
    int sol = 0;             ///< The number of outcomes.
    std::string commentaire; ///< Shown after every answer.

    std::vector<std::string> values; ///< The labels of the sectors, tiles or tokens.
    std::vector<Color> colors;
    bool rayonTrans = false; ///< The wheel hides the lines between its sectors.
    std::vector<CodeCarte> cartes;
};

/// The wording of a question. The blanks are filled from the device, so that words and key agree:
/// {groupe} names the items that take part, {n} is their number and {liste} cites them.
struct Formulation {
    std::string exp;
    std::vector<int> val;
    /// What was counted, with no full stop. The conclusion is added to it.
    std::string constat = "Il y a {n} {groupe} : {liste}";
};

/// What the experiment looks at, which is how {liste} cites an item.
enum class Observe { Couleur, Valeur };

/// Each sector is an outcome.
QuestionDenombrement roueAvecRayons(const Issues& secteurs, Observe observe, const Formulation& formulation);
/// Neighbouring sectors of one colour read as one, and make one outcome.
QuestionDenombrement roueSansRayons(const std::vector<Color>& couleurs, const Formulation& formulation);

/// Which items take part in a draw: those that realise an event, or else all. Each of them is an outcome.
using Selection = std::optional<Evenement>;

QuestionDenombrement tirageDeLettre(std::string_view mot, const Selection& parmi,
                                    const Formulation& formulation);
QuestionDenombrement tirageDeJeton(const Issues& jetons, const Selection& parmi, Observe observe,
                                   const Formulation& formulation);
QuestionDenombrement tirageDeCarte(const std::vector<CodeCarte>& main, const Selection& parmi,
                                   const Formulation& formulation);
QuestionDenombrement tirageDansLeJeu(const Selection& parmi, const Formulation& formulation);

} // namespace pof
