/*
 * Drives a guided activity page by page: `etape` sets up the page of a given number, and
 * quittePage takes its dice away. Dice pages write results into text fields through callbacks on
 * the dice. Choice and label pages hand their check to pageAValider and end in `conclut`, which
 * either solves the page or shows a passing error card. Keypad pages only pass their expected
 * answers on to pageClavier.
 */
#include "exercises/level2/Exercice24.h"

#include "ui/SelectBox.h"

namespace pof {

void Exercice24::etape(int numero) {
    switch (numero) {
    case 0: return pageUnDe();
    case 1: return pageChoix({3, 2});
    case 2: return pageChoix({2});
    case 3: return pageChoix({3, 1});
    case 4: return pageFraction();
    case 5: return pageDeuxDes();
    case 6: return pageTableau({.nbFaces = 4, .exemple = {2, 4}, .aCompleter = 6});
    case 7: return pageClavier({"Clavier09", nombreDeCases(16)});
    case 8: return pageRareOuFrequente();
    case 10: return pageChemins();
    // A number without a case, such as 9, adds nothing by code.
    default: return;
    }
}

void Exercice24::quittePage() {
    for (const auto& de : des) {
        // Each die is deactivated before its piece is removed, and clearing the list then gives up
        // this class's hold on it.
        de->desactive();
        de->remove();
    }
    des.clear();
}

Tetraedre& Exercice24::poseDe(Point place) {
    // The reference is to the die itself and not to its slot in the list, so it stays valid when a
    // second die is added. It must not be used after quittePage.
    Tetraedre& de = *des.emplace_back(Tetraedre::cree(*this, exercice));
    de.setPosition(place).setScale(1.6);
    return de;
}

// A throw is read as it lands, so that no later throw can come between the two.
void Exercice24::pageUnDe() {
    poseDe({240, -182}).aLArrivee = [this] { updateTabDe1(); };
}

void Exercice24::updateTabDe1() {
    TextField& compte = exercice->field(numerote("n", des.front()->resultatFinal()));
    // The text field is the tally: "4" becomes "5", and an empty or unreadable text counts as 0
    // and becomes "1". The face thrown picks the field, so a 3 updates "n3".
    compte.setText(std::to_string(arrondi(lireNombre(compte.text()).value_or(0)) + 1));
}

void Exercice24::pageDeuxDes() {
    poseDe({-152, -280});
    poseDe({152, -280});
    videSomme();
    for (const int rang : {0, 1}) {
        // Throwing either die throws the other, whose rank is 1 - rank, and clears the previous
        // sum.
        des.at(rang)->auLancer = [this, rang] {
            des.at(1 - rang)->lancerDe();
            videSomme();
        };
        des.at(rang)->aLArrivee = [this] { updateDe2(); };
    }
}

void Exercice24::videSomme() {
    exercice->field("val1").setText("");
    exercice->field("val2").setText("");
    exercice->field("val3").setText("0");
}

// Called when either die lands, and rewrites all three fields from both dice, so the sum always
// matches the faces shown: 3 and 2 give 5.
void Exercice24::updateDe2() {
    const int face1 = des.front()->resultatFinal();
    const int face2 = des.back()->resultatFinal();
    exercice->field("val1").setText(std::to_string(face1));
    exercice->field("val2").setText(std::to_string(face2));
    exercice->field("val3").setText(std::to_string(face1 + face2));
}

void Exercice24::pageChoix(const std::vector<int>& items) {
    const int nbBoxes = static_cast<int>(items.size());
    for (int box = 1; box <= nbBoxes; ++box)
        initSelectBox(exercice[numerote("c", box)], 3);
    // `items` is captured by value because the check runs later, when the list passed by `etape`
    // no longer exists.
    pageAValider([this, items, nbBoxes] {
        std::vector<int> choisis;
        for (int box = 1; box <= nbBoxes; ++box)
            choisis.push_back(valSelectBox(exercice[numerote("c", box)]));
        // The comparison is box by box: for {3, 2}, the first box must be on 3 and the second on
        // 2, and the reverse is wrong.
        conclut(choisis == items);
    });
}

void Exercice24::pageFraction() {
    etiquettes.active(exercice, "c", {-180, -340, 630, 300});
    pageAValider([this] { checkEtape24_4(); });
}

void Exercice24::checkEtape24_4() {
    const std::vector<std::string> termes = etiquettes.textes();
    // Only these two pairs are accepted; 9 and 12 would be refused. A wrong answer leaves the
    // labels active for another try.
    const bool juste = compareArray(termes, {"3", "4"}) || compareArray(termes, {"6", "8"});
    if (juste) {
        etiquettes.desactive();
        etiquettes.effaceLeReste();
    }
    conclut(juste);
}

// The card of a wrong answer takes the place of the line of help for as long as it stays.
void Exercice24::conclut(bool juste) {
    Piece& bad = exercice["bad"];
    Piece& aide = exercice["aide"];
    // Run after `conclut` has returned in the wrong case. Its captures refer to the pieces, not to
    // local copies, so the page must still be there.
    const auto rangeBad = [this, &bad, &aide](Seconds attente) {
        tweens.to(bad, 0.3s, Ease::BackIn).delay(attente).alpha(0).y(bad.height());
        tweens.to(aide, 0.3s).delay(attente).alpha(1);
    };
    if (juste) {
        // A card left by an earlier mistake goes at once, with no delay, and the line of help
        // comes back.
        rangeBad(0s);
        return resout({.fonduValider = 0.2s, .fonduSuite = 0.5s, .fonduLecon = 0.5s});
    }
    playSound(Son::Faux);
    tweens.to(aide, 0.2s).alpha(0);
    // Once the card is up it stays for 2 seconds, then leaves while the help fades back in.
    tweens.to(bad, 0.3s, Ease::BackOut).alpha(1).y(-95).then([rangeBad] { rangeBad(2s); });
}

void Exercice24::pageRareOuFrequente() {
    pageClavier({"Clavier05",
                 deuxTextes({.premiers = {"2", "8"},
                             .second = "5",
                             .aucun = "Aucune des deux réponse n'est correcte, regarde bien le tableau !"})});
}

// Works as pageRareOuFrequente does, with a single first answer and its own message for when
// neither is right.
void Exercice24::pageChemins() {
    pageClavier({"Clavier05",
                 deuxTextes({.premiers = {"3"},
                             .second = "10",
                             .aucun = "Aucune des deux réponse n'est correcte, observe bien l'arbre !"})});
}

} // namespace pof
