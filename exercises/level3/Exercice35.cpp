/*
 * Guides the pupil through a game with a wheel and a token, then through the tree of its outcomes.
 * `etape` chooses the page; most ask for a number or a fraction on a keypad, two have labels to
 * place and one has a tree to build with steppers. For that tree, `branches` holds the two branch
 * counts: the steppers change it, `retraceArbre` draws it and `checkEtape35_8` judges it.
 */
#include "exercises/level3/Exercice35.h"

#include "assets/exercises/Exo35.h"
#include "devices/Arbre.h"

namespace pof {
namespace {

constexpr int minBranches = 2;
constexpr int maxBranches = 6;
constexpr Size boiteArbre{460, 370};

// The same texts label the wheel and serve as the expected labels, so the two can't drift apart.
std::vector<std::string> textesDeLaRoue() {
    std::vector<std::string> textes(exo35::valeursRoue.size());
    std::ranges::transform(exo35::valeursRoue, textes.begin(), [](int v) { return std::to_string(v); });
    return textes;
}

} // namespace

// A step without a case here, such as 4, builds nothing.
void Exercice35::etape(int numero) {
    switch (numero) {
    case 0: return jeu.joue(exercice);
    case 1: return pageIssuesDeLaRoue();
    case 2: return pageEtiquettesDeLaRoue();
    case 3: return pageIssuesDuJeton();
    case 5: return pageNombre("Clavier08", 10);
    case 6: return pageNombre("Clavier09", 2);
    case 7: return pageClavier({"Clavier07", fractionUnitaire(5)});
    case 8: return pageConstruireLArbre();
    case 9: return pageEtiquettesDeLArbre();
    case 10: return pageClavier({"Clavier10", fractionUnitaire(12)});
    case 11: return pageClavier({"Clavier10", fractionUnitaire(4)});
    case 12: return retraceArbre(2, 3, {390, 290});
    default: return;
    }
}

// Page with a single accepted number and one message for the others.
void Exercice35::pageNombre(const std::string& asset, int reponse) {
    pageClavier({.clavier = asset,
                 .juge = nombreParmi({reponse}, "Non, ce n'est pas la bonne réponse..."),
                 .videSonore = false});
}

void Exercice35::pageIssuesDeLaRoue() {
    roue.setDataRoue(exercice["roue2"], textesDeLaRoue(), exo35::couleursRoue);
    pageNombre("Clavier03", 5);
}

void Exercice35::pageIssuesDuJeton() {
    jeu.joueAvecLaBoite(exercice);
    pageNombre("Clavier03", 2);
}

void Exercice35::pageEtiquettesDeLaRoue() {
    roue.setDataRoue(exercice["roue2"], textesDeLaRoue(), exo35::couleursRoue);
    // The wheel is filled first and then disabled: on this page it is there to be read.
    roue.desactive(exercice["roue2"]);
    pageEtiquettes(
        {-180, -340, 630, 300},
        [this] { return std::ranges::is_permutation(etiquettes.textes(), textesDeLaRoue()); },
        "Bravo !\nLes 5 étiquettes sont placées correctement :-)",
        "Attention !\n Il y a au moins une erreur dans le choix des étiquettes...");
}

// There are as many labels as slots, so each is on its own if they are in order.
void Exercice35::pageEtiquettesDeLArbre() {
    pageEtiquettes(
        {-25, -490, 630, 500}, [this] { return std::ranges::is_sorted(etiquettes.numeros()); },
        "Bravo !\nLes 12 issues sont placées correctement :-)",
        "Attention !\n Il y a au moins une erreur dans le placement des issues !");
}

void Exercice35::pageEtiquettes(const Rect& limites, const std::function<bool()>& juste,
                                const std::string& bravo, const std::string& erreur) {
    // Serves twice: at once, to start with no message, and then as a callback for the labels, so
    // that an old error can be cleared.
    const auto effaceAlerte = [this] { tweens.set(exercice->field("alerte").setText("")).alpha(0); };
    effaceAlerte();
    etiquettes.active(exercice, "fond", limites, effaceAlerte);
    // The check runs after this method has returned, so the test and the messages are captured by
    // copy. On an error the labels stay active for another try.
    pageAValider([this, juste, bravo, erreur] {
        if (juste()) {
            etiquettes.desactive();
            felicite(bravo);
            resout({.sonore = false, .fonduLecon = 0.5s});
        } else {
            tweens.to(exercice->field("alerte").setText(erreur), 0.3s, Ease::BackOut).alpha(1);
        }
    });
}

void Exercice35::pageConstruireLArbre() {
    pageAValider([this] { checkEtape35_8(); });
    exercice["sortie"].setAlpha(0);
    activeStepper35(0);
    activeStepper35(1);
    // Drawn after both steppers have been reset, so that the tree agrees with the 2 and 2 they
    // show.
    retraceArbre(minBranches, minBranches, boiteArbre);
}

void Exercice35::activeStepper35(int rang) {
    branches.at(rang) = minBranches;
    stepper(rang).field("val").setText(std::to_string(minBranches));
    stepper(rang)["btPlus"].onClick([this, rang] { changeStepper(rang, +1); });
    stepper(rang)["btMoins"]
        .onClick([this, rang] { changeStepper(rang, -1); })
        .setTouchable(false)
        .setAlpha(0.8);
}

void Exercice35::changeStepper(int rang, int pas) {
    const int valeur = branches.at(rang) += pas;
    stepper(rang).field("val").setText(std::to_string(valeur));
    // A button is locked when the count reaches its limit, which keeps it from 2 to 6 with no
    // other test. Going from 5 to 6 locks plus; going back to 5 frees it.
    for (const auto& [bouton, butee] : {std::pair{"btMoins", minBranches}, {"btPlus", maxBranches}})
        stepper(rang)[bouton].setTouchable(valeur != butee).setAlpha(valeur == butee ? 0.8 : 1);
    exercice["sortie"].setAlpha(0);
    retraceArbre(branches.front(), branches.back(), boiteArbre);
}

void Exercice35::retraceArbre(int b1, int b2, Size boite) {
    Piece& planche = exercice["planche"];
    // The old tree is removed before the new one is drawn, or they would pile up; on the first
    // call there may be none.
    if (Piece* arbre = planche.find("arbre"))
        arbre->remove();
    traceArbre(planche, b1, b2, 0, boite);
}

void Exercice35::checkEtape35_8() {
    // The order counts: 4 then 3 is right, while 3 then 4 is refused although it also has 12 ends.
    const bool juste = branches == std::array{4, 3};
    exercice["sortie"].setAlpha(juste ? 0 : 1);
    if (!juste)
        return playSound(Son::Faux);
    // Locks the steppers so that the accepted tree can't be changed any more.
    stepper(0).disarmAll();
    stepper(1).disarmAll();
    resout({.fonduValider = 0s});
}

} // namespace pof
