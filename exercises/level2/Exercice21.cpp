/*
 * Runs an exercise where the pupil ticks the outcomes that realise an event, beside a device to
 * play with. Each question takes its kind from a plan and its data from the bank of that kind,
 * then sets up the boxes and the device. Clicks flip bits in `cochees`, and Valider is available
 * only while at least one bit is set. Validation stops the device, marks each box and compares the
 * ticked outcomes with the expected ones.
 */
#include "exercises/level2/Exercice21.h"

#include "banks/issues/Banques21.h"
#include "exercises/flow/LavisBlanc.h"
#include "exercises/flow/PlanQuestions.h"
#include "ui/CaseCoche.h"

namespace pof {
namespace {

std::vector<CodeCarte> codesDe(const std::vector<std::string>& values) {
    std::vector<CodeCarte> codes;
    codes.reserve(values.size());
    for (const std::string& code : values)
        codes.emplace_back(code.c_str());
    return codes;
}

} // namespace

Exercice21::Exercice21(const Contexte& contexte, Dispositifs& dispositifs)
    : SerieIssues(contexte, 21), dispositifs(dispositifs), banques{{Genre::De, arrayDe21()},
                                                                   {Genre::Roue, arrayRoue21()},
                                                                   {Genre::Lettres, arrayLettres21()},
                                                                   {Genre::Jetons, arrayJetons21()},
                                                                   {Genre::Cartes, arrayCartes21()}} {}

void Exercice21::loadExo() {
    using enum Genre;
    for (auto& [genre, banque] : banques)
        banque.melange(hasard);
    arrayQuestions = planQuestions<Genre>(hasard, {De, Roue, Lettres, Jetons, Cartes}, nbQuestions);
    setExercice("Exo21");
}

void Exercice21::setQuestionExo() {
    deblanchit(exercice);
    question = banques.at(choix21()).suivante();
    // The enumerator is the frame number, from 2 for De to 6 for Cartes. The frame is set before
    // the boxes and the device are looked up in it.
    exercice->setFrame(static_cast<int>(choix21())).field("evt").setText(question.evt);
    setCases();
    setDispositif();
}

// Each kind set up here has its counterpart in stopDispositif, so a new kind needs a case in both.
void Exercice21::setDispositif() {
    switch (choix21()) {
    case Genre::De: dispositifs.de.initCube(exercice["cible"], {1, 2, 3, 4, 5, 6}); break;
    case Genre::Roue:
        dispositifs.roue.setDataRoue(exercice["roue"], question.values, question.colors);
        dispositifs.roue.testRoue(exercice["roue"]);
        break;
    case Genre::Lettres: dispositifs.boite.setLettres(exercice["lettres"], question.values); break;
    case Genre::Jetons: dispositifs.boite.setUrne(exercice["urne"], question.values, question.colors); break;
    case Genre::Cartes: dispositifs.cartes.setCartes(exercice["cartes"], codesDe(question.values)); break;
    }
}

void Exercice21::stopDispositif() {
    switch (choix21()) {
    case Genre::De: dispositifs.de.desactive(); break;
    case Genre::Roue: dispositifs.roue.desactive(exercice["roue"]); break;
    case Genre::Lettres: dispositifs.boite.desactive(exercice["lettres"]); break;
    case Genre::Jetons: dispositifs.boite.desactive(exercice["urne"]); break;
    case Genre::Cartes: dispositifs.cartes.desactiveCartes(exercice["cartes"]); break;
    }
}

void Exercice21::setCases() {
    // Ticks are cleared with the boxes, or those of the previous question would count in this one.
    // The set holds six bits, so a question can have at most six outcomes: `flip` throws from rank
    // 6 on.
    cochees.reset();
    for (int rang = 0; rang < nbCases(); ++rang) {
        Piece& box = caseCoche(rang).setVisible(true);
        initCaseCoche(box);
        box.field("val").setText("Obtenir " + question.issues[rang] + ".");
        box.onPress([this, rang] { clicCaseCoche(rang); });
    }
}

void Exercice21::clicCaseCoche(int rang) {
    // `flip` returns the set itself, so `test` sees the new state: a box that was off reads true
    // here and gets its tick.
    if (cochees.flip(rang).test(rang))
        coche(caseCoche(rang), jaune);
    else
        decoche(caseCoche(rang));
    checkAllCaseCoche();
}

// Runs after each click, so clearing the last tick takes Valider away again at once, while a first
// tick arms it and fades it in.
void Exercice21::checkAllCaseCoche() {
    if (cochees.any())
        tweens.to(btValider->onClick([this] { valide(); }), 0.3s, Ease::BackOut).alpha(1);
    else
        tweens.set(btValider->disarm()).alpha(0);
}

void Exercice21::valide() {
    prendReponse();
    tweens.set(btValider->disarm()).alpha(0);
    reduitExercice();
    // The device is stopped before the tweens are finished below, and before the boxes are marked.
    stopDispositif();
    exercice["consigne"].setVisible(false);
    // A draw jumps to its result, and the piece to its place with it.
    if (choix21() != Genre::De && choix21() != Genre::Roue)
        tweens.finish(exercice);
    for (int rang = 0; rang < nbCases(); ++rang)
        corrigeCase(rang);
    // Both lists are in the order of the boxes.
    afficheCorrection("Rep21", compareArray(repEleve(), question.rep));
}

// Goes through the boxes by rank, so the order of the clicks doesn't matter: ticking rank 2 and
// then rank 0 still lists outcome 0 first.
std::vector<std::string> Exercice21::repEleve() const {
    std::vector<std::string> issues;
    for (int rang = 0; rang < nbCases(); ++rang)
        if (cochees.test(rang))
            issues.push_back(question.issues[rang]);
    return issues;
}

// With outcomes 1 to 4, expected {2, 4} and ticks on 2 and 3, box 2 turns green on frame 2, box 3
// red on frame 3, and box 4, which was missed, violet on frame 4. Box 1 is only disarmed.
void Exercice21::corrigeCase(int rang) {
    Piece& box = caseCoche(rang).disarm();
    const bool attendue = std::ranges::count(question.rep, question.issues[rang]) > 0;
    if (cochees.test(rang))
        coche(box.setFrame(attendue ? 2 : 3), attendue ? vert : rouge);
    else if (attendue)
        coche(box.setFrame(4), violet);
}

Tween& Exercice21::exitCorrection() {
    blanchit(exercice, 0.3s);
    agranditExercice(Ease::QuadOut);
    // Half the height of the panel is added so that a panel placed by its centre ends just below
    // the stage: with a stage of 800 and a height of 200 it goes to 900.
    return exitPanneau(0.5s).y(hauteurScene + correction->height() / 2);
}

void Exercice21::stopExo() {
    // Finishing a card draw would play its sound; left alone, it ends with its piece.
    if (choix21() != Genre::Cartes)
        stopDispositif();
    Serie::stopExo();
}

} // namespace pof
