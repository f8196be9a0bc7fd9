/*
 * Runs an exercise where the pupil colours marbles so that an event gets a requested degree of
 * likelihood. Each question is generated, shown on the probability line and handed to `billes`,
 * whose callback brings up Valider. Validation freezes the marbles, judges the colouring and swaps
 * the line for a reply, which includes a worked colouring when the answer is wrong.
 */
#include "exercises/level2/Exercice25.h"

namespace pof {
namespace {

std::string qualificatif(ZoneProba zone) {
    constexpr std::array mots{"impossible", "peu probable", "qui a une chance sur deux de se produire",
                              "probable", "certain"};
    // Zones are numbered from 1 in the order of the words, hence the - 1.
    return mots.at(numero(zone) - 1);
}

} // namespace

void Exercice25::loadExo() {
    const double place = 0.9 * hauteurScene - hauteurTitre();
    exercice = affiche("Exo25").scaleToFit(Size{largeurScene, place} * 0.95);
    // The first question waits for the end of the entrance.
    entreeExercice(hauteurScene - place / 2).then([this] { questionSuivante(); });
}

void Exercice25::setQuestionExo() {
    question = newQuestionExo25(numQuestion, hasard);
    // Goes back to the plain reply, since a wrong answer leaves it on frame 2.
    reponse().setFrame(1);
    exercice["consigne"].setAlpha(1);
    exercice->field("val").setText(question.phrase() + ".");
    billes.activeBille25(exercice["billes"], question.nbBilles, [this] {
        tweens.to(btValider().onClick([this] { valide(); }), 0.3s, Ease::BackOut).alpha(1);
    });
    setProbaLigne25(ligne(), question.zone);
    tweens.to(ligne(), 0.3s).alpha(1);
}

void Exercice25::valide() {
    prendReponse();
    tweens.to(btValider().disarm(), 0.3s).alpha(0);
    tweens.to(exercice["consigne"], 0.3s).alpha(0);
    billes.desactiveBille25();

    // The text is filled in while the reply is still hidden, so nothing changes once it fades in.
    const VerdictBilles verdict = calculProba25(question, billes.coloriage(), hasard);
    remplitReponse(verdict);
    // The line slides down by its own height as it fades. Its resting place is kept so that it can
    // be put back while invisible, or it would sink lower with each question.
    const double repos = ligne().y();
    // `juste` is copied into the callback because `verdict` is gone by the time the tween ends.
    tweens.to(ligne(), 0.3s).alpha(0).y(repos + ligne().height()).then([this, repos, juste = verdict.juste] {
        ligne().setY(repos);
        afficheReponse(juste);
    });
}

void Exercice25::remplitReponse(const VerdictBilles& verdict) {
    const std::string evenementA = "l'événement A (" + question.phrase() + ")";
    const std::string degre = "un événement " + qualificatif(question.zone) + ".";
    if (verdict.juste) {
        reponse().field("val").setText("Avec ce coloriage, " + evenementA + " est effectivement " + degre);
        return;
    }
    // Frame 2 is set before its text and its "exemple" piece are reached. The reply states the
    // goal, then the reason given by the verdict, then announces the colouring shown below.
    reponse().setFrame(2).field("val").setText(
        "Je voulais que " + evenementA + " soit " + degre + "\n" + verdict.message +
        "\nJ'ai affiché un coloriage qui correspond à la situation demandée :");
    afficheColoriage(reponse()["exemple"], verdict.exemple);
}

// The score is updated before the reply fades in, and the wait for the next question starts only
// when it is fully visible.
void Exercice25::afficheReponse(bool juste) {
    noteReponse(juste);
    majScore();
    tweens.to(reponse(), 0.3s).alpha(1).then([this] { attendSuite(); });
}

Tween& Exercice25::exitCorrection() {
    return tweens.to(reponse(), 0.3s).alpha(0);
}

} // namespace pof
