/*
 * Runs a counting exercise: each question shows a wheel, letters, tokens, cards or the deck, and
 * the pupil picks one number among a row of buttons. Loading plans one kind per question and
 * shuffles a bank for each kind; each question then takes the next entry from the bank of its
 * planned kind. Touching a button records its position and brings up Valider, which marks the
 * buttons and opens the correction. The steps share the current question and its kind, so neither
 * may change before the correction has left.
 */
#include "exercises/level1/Exercice15.h"

#include "assets/devices/Boites.h"
#include "banks/issues/Banques15.h"
#include "exercises/flow/LavisBlanc.h"
#include "exercises/flow/PlanQuestions.h"
#include "ui/Effets.h"

namespace pof {

Exercice15::Exercice15(const Contexte& contexte, Roue& roue, VueDuJeu& vueDuJeu)
    : SerieIssues(contexte, 15), roue(roue), vueDuJeu(vueDuJeu), banques{{Genre::Roue, arrayRoue15()},
                                                                         {Genre::Lettres, arrayLettre15()},
                                                                         {Genre::Jetons, arrayJeton15()},
                                                                         {Genre::Cartes, arrayPCartes15()},
                                                                         {Genre::Jeu, arrayCartes15()}} {}

void Exercice15::loadExo() {
    using enum Genre;
    // Entry numQuestion - 1 is the kind of a question, so question 1 reads entry 0, and `at`
    // throws if the plan is shorter than the series.
    arrayQuestions = planQuestions<Genre>(hasard, {Roue, Lettres, Jetons, Cartes, Jeu}, nbQuestions);
    for (auto& [genre, banque] : banques)
        banque.melange(hasard);
    setExercice("Exo15");
}

void Exercice15::setQuestionExo() {
    deblanchit(exercice);
    question = banques.at(choix12()).suivante();
    // The enumerator is the frame number, from 3 for Roue to 7 for Jeu. The frame comes first
    // because the device and the buttons are then looked up in it.
    exercice->setFrame(static_cast<int>(choix12())).field("evt").setText(question.exp);
    setDispositif();
    setChoix();
}

void Exercice15::setDispositif() {
    switch (choix12()) {
    case Genre::Roue:
        roue.setDataRoue(exercice["roue"], question.values, question.colors);
        exercice["roue"]["roues"]["separateur"].setVisible(!question.rayonTrans);
        break;
    case Genre::Lettres:
    case Genre::Jetons: poseLettresOuJetons(); break;
    case Genre::Cartes: poseCartes(); break;
    case Genre::Jeu: vueDuJeu.activeBtCartes(exercice["btCartes"]); break;
    }
}

void Exercice15::stopDispositif() {
    if (choix12() == Genre::Roue)
        roue.desactive(exercice["roue"]);
}

void Exercice15::poseLettresOuJetons() {
    const int nombre = static_cast<int>(question.values.size());
    // The frame is chosen by the number of objects: four values show frame 4, whose places are
    // numbered from 0.
    const Piece& objets = exercice["objets"].setFrame(nombre);
    for (int i = 0; i < nombre; ++i) {
        const std::string& label = question.values[i];
        // Tokens share one asset and get their label and colour afterwards, while each letter has
        // its own asset: "A" loads "LetA".
        Piece& objet = ajoute(objets[numerote("j", i)], choix12() == Genre::Jetons ? "Jeton" : "Let" + label);
        if (choix12() == Genre::Jetons)
            motif::markToken(objet, label, question.colors[i]);
        setShadow(objet, 0xCCCCCC, 45);
    }
}

void Exercice15::poseCartes() {
    const int nombre = static_cast<int>(question.cartes.size());
    const Piece& objets = exercice["objets"].setFrame(nombre);
    for (int i = 0; i < nombre; ++i) {
        Piece& carte = ajoute(objets[numerote("c", i)], question.cartes[i].code());
        // Puts the middle of the card on the origin of its place: a box centred on (40, 60) is
        // moved to (-40, -60).
        carte.setPosition(carte.box().centre() * -1);
    }
}

void Exercice15::setChoix() {
    // Four buttons stand at 82, 184.5, 287 and 389.5. Any other number uses the tighter step, so a
    // fifth button would stand at 412.
    const double pas = nbChoix() == 4 ? 102.5 : 82.5;
    for (int position = 0; position < nbChoix(); ++position) {
        Piece& nb = bouton(position).setVisible(true).setX(82 + pas * position);
        const std::string nombre = std::to_string(question.val[position]);
        nb["fond"].setTint(bleu);
        nb.field("val").setText(nombre);
        nb.onClick([this, position] { selectRep(position); });
    }
}

// The choice can change until Valider is pressed. The loop greys the chosen button too, so its own
// colours must be asked for last.
void Exercice15::selectRep(int position) {
    repEleve = position;
    for (int autre = 0; autre < nbChoix(); ++autre)
        colore(autre, 0xBEBEBE, 0x7E7F80);
    colore(position, bleu, blanc);
    // Valider is armed only once its fade has ended, and later touches leave an armed button
    // alone.
    if (!btValider->armed())
        tweens.to(btValider, 0.3s).alpha(1).then([this] { btValider->onClick([this] { valide(); }); });
}

void Exercice15::colore(int position, Color fond, Color chiffres) {
    tweens.to(bouton(position)["fond"], 0.3s).tint(fond);
    tweens.to(bouton(position)["val"], 0.3s).tint(chiffres);
}

void Exercice15::valide() {
    prendReponse();
    tweens.to(btValider->disarm(), 0.1s).alpha(0);
    if (choix12() == Genre::Jeu) {
        exercice["btCartes"].disarm();
        exercice["consigne"].setVisible(false);
    }
    for (int position = 0; position < nbChoix(); ++position) {
        bouton(position).disarm();
        const bool attendu = question.val[position] == question.sol;
        // With val {2, 3, 4}, sol 3 and position 2 chosen, the 3 turns green on frame 2, the 4
        // turns red on frame 3 and the 2 stays grey.
        if (attendu || position == repEleve) {
            colore(position, attendu ? vert : rouge, blanc);
            bouton(position).setFrame(attendu ? 2 : 3);
        }
    }
    reduitExercice();
    // `repEleve` is a position, so the number behind it is what gets compared with the solution.
    afficheCorrection("Rep15", question.val.at(repEleve) == question.sol);
    correction->field("val").setText(question.commentaire);
}

Tween& Exercice15::exitCorrection() {
    // valide leaves the wheel alone, so this is where it is switched off when a question ends
    // normally.
    stopDispositif();
    agranditExercice(Ease::BackOut);
    blanchit(exercice, 0.4s);
    return exitPanneau(0.3s);
}

void Exercice15::stopExo() {
    // The wheel is switched off through its piece in `exercice`, so this goes before the base
    // class stops the exercise.
    stopDispositif();
    Serie::stopExo();
}

} // namespace pof
