/*
 * Runs a series of probability questions, each on a device drawn in advance. loadExo plans the
 * devices, then setQuestionExo picks an event from the bank of the current device, sets the device
 * up and brings in the keypad. The Validate key leads through checkRep, which lets a refused entry
 * be typed again, to valide, which scores the answer and shows the panel. The event and nbIssues
 * stay stored from the question to its correction, where the subclass reads them through cle and
 * teintePaire.
 */
#include "exercises/flow/SerieProba.h"

#include "devices/Tableau.h"
#include "exercises/flow/LavisBlanc.h"
#include "exercises/flow/PlanQuestions.h"

namespace pof {

// The banks are built with hasard, which is inherited and so is ready before the members of this
// class.
SerieProba::SerieProba(const Contexte& contexte, ExoProba exo, Dispositifs& dispositifs, Clavier& clavier,
                       PremierTirage premierTirage)
    : Serie(contexte, static_cast<int>(exo), nbNiveauxDe(exo)), clavier(clavier), dispositifs(dispositifs),
      premierTirage(premierTirage), banques(exo, hasard) {}

void SerieProba::loadExo() {
    using enum Dispositif;
    exercice = affiche(numerote("Exo", numExo)).scaleToFit({0.97 * largeurScene, 0.3 * hauteurScene});
    arrayQuestions =
        planQuestions<Dispositif>(hasard, {Roue, De, Lettres, Tableau, Cartes, Urne}, nbQuestions);
    blanchit(exercice, 0.1s);
    entreeExercice(hauteurTitre() + topExo->height() + exercice->height() / 2).then([this] {
        questionSuivante();
    });
}

// The order matters: the frame is set before the device's pieces are looked up in it, and
// setClavier creates the keypad before entreeClavier scales it. The enumerators start at 2, so
// Roue is frame 2 and Urne frame 7, while frame 1 shows no device.
void SerieProba::setQuestionExo() {
    deblanchit(exercice);
    exercice->setFrame(static_cast<int>(choix12()));
    const QuestionChoisie choix = choisirQuestion(banque(), niveau, hasard);
    const QuestionProba& question = banque().at(choix.question);
    evenement = question.evenements.at(choix.evenement);
    nbIssues = setDispositif(question);
    const std::string verbe = choix12() == Dispositif::Tableau ? "" : "Obtenir ";
    exercice->field("val").setText('"' + verbe + evenement.evt + ".\"");
    setClavier();
    entreeClavier();
}

const BanqueProba& SerieProba::banque() const {
    switch (choix12()) {
    case Dispositif::Roue: return banques.arrayRoue;
    case Dispositif::De: return banques.arrayDe;
    case Dispositif::Lettres: return banques.arrayLettres;
    case Dispositif::Tableau: return banques.arrayTab;
    case Dispositif::Cartes: return banques.arrayCartes;
    // Leaves the switch for the return below it, which gives the function a value on its last
    // path.
    case Dispositif::Urne: break;
    }
    return banques.arrayJeton;
}

int SerieProba::setDispositif(const QuestionProba& question) {
    switch (choix12()) {
    case Dispositif::Roue: {
        const int secteurs = dispositifs.roue.setDataRoue(exercice["roue"], question.values, question.colors);
        dispositifs.roue.testRoue(exercice["roue"]);
        return secteurs;
    }
    case Dispositif::De: {
        dispositifs.de.affichePatron(exercice["patron"], question.nombres());
        const int faces = dispositifs.de.initCube(exercice["cible"], question.nombres());
        dispositifs.de.lancerCube();
        return faces;
    }
    case Dispositif::Lettres: return dispositifs.boite.setLettres(exercice["lettres"], question.values);
    case Dispositif::Tableau:
        return setTab4(exercice["tableau"], question.colonnes, question.nombres(), niveau);
    case Dispositif::Cartes: return dispositifs.vueDuJeu.activeBtCartes(exercice["btCartes"]);
    case Dispositif::Urne: break;
    }
    return dispositifs.boite.setUrne(exercice["urne"], question.values, question.colors, premierTirage);
}

// Works on the device of the current numQuestion, so it must run before that number moves on.
void SerieProba::stopDispositif() {
    switch (choix12()) {
    case Dispositif::Roue: return dispositifs.roue.desactive(exercice["roue"]);
    case Dispositif::De: return dispositifs.de.desactive();
    case Dispositif::Lettres: return dispositifs.boite.desactive(exercice["lettres"]);
    case Dispositif::Urne: return dispositifs.boite.desactive(exercice["urne"]);
    // The button of the cards was already disarmed in valide.
    case Dispositif::Tableau:
    case Dispositif::Cartes: return;
    }
}

// The keypad is fitted to the height left under the exercise piece, whose y is taken as its
// centre. Its Validate key is armed once the keypad has arrived, so an answer cannot be sent
// during the entrance.
void SerieProba::entreeClavier() {
    const double place = hauteurScene - exercice->y() - exercice->height() / 2;
    clavier.clavier01->scaleToFit({0.95 * largeurScene, 0.96 * place});
    entree(clavier.clavier01, {largeurScene / 2, 1.2 * hauteurScene}, 0.98 * hauteurScene).then([this] {
        clavier.clavier01["tValide"].onClick([this] { checkRep(); });
    });
}

// A refusal is a message for the pupil: it is displayed and the question stays open, with no score
// noted. An empty refusal means that the answer can be judged.
void SerieProba::checkRep() {
    const ReponseProba reponse = lireReponse();
    clavier.setSortie(reponse.refus);
    if (reponse.refus.empty())
        valide(reponse.valeur);
}

void SerieProba::valide(Fraction reponse) {
    prendReponse();
    clavier.masqueClavier();
    exercice["consigne"].setVisible(false);
    if (choix12() == Dispositif::Cartes)
        exercice["btCartes"].disarm();

    const bool juste = reponse.vaut(cle());
    noteReponse(juste);
    // Created before corrige, which fills it in, and laid exactly where the keypad stands.
    correction = affiche(numerote("Correc", numExo)).setFrame(juste ? 1 : 2);
    correction->setSize(clavier.clavier01->size()).setPosition(clavier.clavier01->position()).setAlpha(0);
    if (!juste)
        correction->field("val2").setText(evenement.exp);
    corrige(reponse, juste);
    tweens.to(correction, 0.5s, Ease::BackOut).alpha(1).then([this] {
        majScore();
        attendSuite();
    });
}

void SerieProba::teinteChamp(int champ, bool juste) {
    tweens.to(clavier.clavier01[numerote("val", champ)], 0.3s).tint(juste ? vert : rouge);
}

// Take a key of 1/2 on a device with 6 outcomes. For 2/6 the total is right, so field 1 alone
// turns red. For 3/5 the total is wrong but 3 * 2 == 1 * 6, so the chances fit and field 2 alone
// turns red. For 4/5 nothing fits and both turn red. The products compare the shares without any
// division or rounding.
void SerieProba::teintePaire(Fraction reponse, bool juste) {
    const auto [chances, total] = reponse;
    const bool totalJuste = total == nbIssues || total == cle().denominateur;
    // The chances fit when they are the key's share of the device's outcomes, or the key's own numerator.
    const bool chancesJustes = !totalJuste && (chances * cle().denominateur == cle().numerateur * nbIssues ||
                                               chances == cle().numerateur);
    if (juste || !chancesJustes)
        teinteChamp(1, juste);
    if (juste || !totalJuste)
        teinteChamp(2, juste);
}

// The device is stopped first, while its frame is still shown. The piece goes back to frame 1 when
// the keypad has faded, under the white wash, and the caller gets the fade of the panel to chain
// on.
Tween& SerieProba::exitCorrection() {
    stopDispositif();
    blanchit(exercice, 0.3s);
    tweens.to(clavier.clavier01, 0.3s).alpha(0).remove().then([this] { exercice->setFrame(1); });
    return tweens.to(correction, 0.3s).alpha(0).remove();
}

} // namespace pof
