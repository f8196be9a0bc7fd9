#pragma once

#include "banks/Evenement.h"

namespace pof {

/// A question of exercise 21: which outcomes of this device realise this event?
struct QuestionIssues {
    std::vector<std::string> values; ///< What the device shows: its labels, or its card codes.
    std::vector<Color> colors;       ///< Of the sectors or tokens; a sector beyond them has the wheel's own.
    std::vector<std::string> issues; ///< The outcomes offered, one for each tick box.
    std::string evt;
    std::vector<std::string> rep; ///< Those that realise the event, in the same order.
};

/// An event as it is put to the pupil.
struct Demande {
    /// "Obtenir un nombre pair."
    Demande(Evenement propriete) : propriete(std::move(propriete)) {}

    Evenement propriete;
    bool negative = false;
};

/// "Ne pas obtenir de nombre pair."
Demande nePasObtenir(Evenement propriete);

/// One device, and the events asked about it.
struct Experience {
    Issues dispositif;
    std::vector<Demande> demandes;
};

/// One question for each event. Every label is offered once, except 0, which has no tick box:
/// on a device that shows it, ask only what it does not realise.
std::vector<QuestionIssues> questionsIssues(Objet objet, const std::vector<Experience>& experiences);

} // namespace pof
