/*
 * Leads the pupil from free throws of two dice to the table of their sums. `etape` builds the page
 * for a step, mostly by giving a keypad the judge for its answer. The counted throws fill
 * `arrayVal2De` and `nbLancer2De`, which the next page reads to judge the most frequent sum, so
 * these pages must come in that order. The later pages move on to a sentence to choose and to the
 * table of 36 sums.
 */
#include "exercises/level3/Exercice34.h"

#include "assets/kit/Theme.h"
#include "ui/CaseCoche.h"

namespace pof {
namespace {

constexpr int nbLancersDemandes = 25;
// Offset between a sum and its place in `arrayVal2De`: sum 2 is at 0 and sum 12 at 10.
constexpr int plusPetiteSomme = 2;
constexpr int nbPhrases = 3;
constexpr int phraseJuste = 2;

std::string addition(int valDe1, int valDe2) {
    return std::to_string(valDe1) + " + " + std::to_string(valDe2) + " = " + std::to_string(valDe1 + valDe2);
}

} // namespace

void Exercice34::etape(int numero) {
    switch (numero) {
    case 0: return pageLancersLibres();
    case 1: return pageSommesExtremes();
    case 2: return pageLancersComptes();
    case 3: return pageSommeFrequente();
    case 4: return pageConjecture();
    case 5: return pageTableau({.nbFaces = 6, .exemple = {3, 6}, .aCompleter = 10});
    case 6: return pageLireLaTable();
    case 7:
        return pageClavier(
            {.clavier = "Clavier06", .juge = nombreDeCases(36), .reussite = {.compte = false}});
    case 8: return pageClavier({"Clavier07", fractionUnitaire(6)});
    default: return;
    }
}

// Gives the dice two handlers: one that clears the sum shown and one, chosen by the page, that
// receives the two values.
void Exercice34::poseDes(DeuxDes::Arrivee aLArrivee) {
    const auto videSomme = [this] { exercice->field("somme").setText(""); };
    deuxDes.initCube2(exercice["cible1"], exercice["cible2"], videSomme, std::move(aLArrivee));
}

void Exercice34::pageLancersLibres() {
    poseDes([this](int valDe1, int valDe2) { exercice->field("somme").setText(addition(valDe1, valDe2)); });
}

void Exercice34::pageSommesExtremes() {
    // The extremes come from 1 + 1 = 2 and 6 + 6 = 12. The judge has a message for each way of
    // being half right.
    pageClavier({"Clavier02",
                 deuxTextes({.premiers = {"2"},
                             .second = "12",
                             .seulLePremier = "La plus petite somme est correcte, mais pas la plus grande !",
                             .seulLeSecond = "La plus grande somme est correcte, mais pas la plus petite !",
                             .aucun = "Aucune des deux valeurs n'est correcte, réfléchis bien !"})});
}

void Exercice34::pageLancersComptes() {
    poseQuestion();
    // The counts start again from zero each time the page is built, before the dice can send a
    // value.
    arrayVal2De.fill(0);
    nbLancer2De = 0;
    poseDes([this](int valDe1, int valDe2) { getSomme34Etape2(valDe1, valDe2); });
}

void Exercice34::getSomme34Etape2(int valDe1, int valDe2) {
    ++nbLancer2De;
    // A 3 and a 4 add one at index 3 + 4 - 2 = 5.
    ++arrayVal2De.at(valDe1 + valDe2 - plusPetiteSomme);
    exercice->field("somme").setText("Somme : " + addition(valDe1, valDe2));
    exercice->field("valNbLancer").setText(std::to_string(nbLancer2De));
    // Comes after both counters have gone up, so that the percentages include this throw and the
    // total is at least 1.
    majFrequences(valDe1 + valDe2);
    if (nbLancer2De < nbLancersDemandes)
        return;
    // At the 25th throw the targets of the dice go away and the step is solved. The counts stay in
    // place for `pageSommeFrequente`.
    exercice["cible1"].remove();
    exercice["cible2"].remove();
    exercice->field("somme").setText("");
    resout({.compte = false, .sonore = false});
}

void Exercice34::majFrequences(std::optional<int> derniere) {
    Piece& tab = exercice["tab"];
    tab["surligne"].setVisible(derniere.has_value());
    for (int rang = 0; rang < std::ssize(arrayVal2De); ++rang) {
        const int effectif = arrayVal2De.at(rang);
        // An empty `derniere` equals no number, so no row stands out. With 7, the row at index 5
        // does.
        const bool enAvant = derniere == rang + plusPetiteSomme;
        for (const auto& [racine, valeur] :
             {std::pair{"ef", effectif}, {"f", pourcentage(effectif, nbLancer2De)}})
            tweens.to(tab.field(numerote(racine, rang)).setText(std::to_string(valeur)), 0.2s)
                .tint(enAvant ? Color(0x43829A) : blanc);
        // The highlight moves by the distance between this row and the first, so its own origin
        // must lie on the row of sum 2.
        if (enAvant)
            tab["surligne"].setY(tab[numerote("ef", rang)].y() - tab["ef0"].y());
    }
}

void Exercice34::pageSommeFrequente() {
    majFrequences(std::nullopt);
    // Several sums may share the highest count, and each is accepted: if 7 and 8 both came up 5
    // times and the others less, the list is {7, 8}.
    std::vector<int> lesPlusFrequentes;
    for (int rang = 0; rang < std::ssize(arrayVal2De); ++rang)
        if (arrayVal2De.at(rang) == std::ranges::max(arrayVal2De))
            lesPlusFrequentes.push_back(rang + plusPetiteSomme);
    pageClavier(
        {"Clavier03", nombreParmi(lesPlusFrequentes,
                                  " Non, il y a une valeur plus fréquente que celle-ci dans ton tableau !")});
}

void Exercice34::pageConjecture() {
    pageAValider([this] { checkEtape34_4(); });
    // Nothing is ticked yet, so the button stays hidden and untouchable until `clicCaseCoche34`
    // has set `caseCochee`.
    exercice["btValider"].setAlpha(0).setTouchable(false);
    for (int numero = 1; numero <= nbPhrases; ++numero) {
        Piece& box = exercice[numerote("c", numero)].onPress([this, numero] { clicCaseCoche34(numero); });
        initCaseCoche(box, theme::ink);
    }
}

// An unticked sentence keeps its ink: all three have to be read. A refusal spoke of the sentence ticked
// before, so it goes.
void Exercice34::clicCaseCoche34(int numero) {
    caseCochee = numero;
    exercice->field("sortie").setText("");
    // The three boxes are cleared before one is ticked, which keeps a single choice at a time.
    for (int rang = 1; rang <= nbPhrases; ++rang)
        decoche(exercice[numerote("c", rang)], theme::ink);
    coche(exercice[numerote("c", numero)], jaune);
    tweens.to(exercice["btValider"].setTouchable(true), 0.3s).alpha(1);
}

void Exercice34::checkEtape34_4() {
    const bool juste = caseCochee == phraseJuste;
    exercice->field("sortie").setText(juste ? "" : "Hé non, ce n'est pas la bonne réponse...");
    // The boxes stay armed after a refusal, so the pupil can choose again; they are locked only
    // once the answer is right.
    if (!juste)
        return playSound(Son::Faux);
    for (int numero = 1; numero <= nbPhrases; ++numero)
        exercice[numerote("c", numero)].disarm();
    resout();
}

void Exercice34::pageLireLaTable() {
    for (const TableDesSommes::Case c : TableDesSommes::cases(6))
        exercice["tab"][c.nom("a")].setTint(marron);
    // Given to the page as `siJuste`. It picks out the cells from 1 + 6 to 6 + 1, the 6 cells that
    // the second answer counts.
    const auto colorieLesSept = [this] {
        for (const TableDesSommes::Case c : TableDesSommes::cases(6))
            if (c.somme() == 7)
                tweens.to(exercice["tab"][c.nom("a")], 0.5s).tint(orange);
    };
    const Juge juge =
        deuxTextes({.premiers = {"7"},
                    .second = "6",
                    .seulLePremier = "C'est bien le 7 qui apparaît le plus, mais pas ce nombre de fois...",
                    .seulLeSecond = "Ce n'est pas cette somme qui apparaît le plus dans le tableau !",
                    .aucun = "Aucune des deux valeurs n'est correcte, regarde bien le tableau !"});
    pageClavier({.clavier = "Clavier05", .juge = juge, .siJuste = colorieLesSept});
}

} // namespace pof
