/*
 * Turns presses on the keypad piece into text in the current field, textCible. The activators
 * build on one another: the keys alone, then a first field, then a second one or the three
 * notations. Digits and the comma go through ajouteCaractere, which checks the length; accepted
 * ones and deletions end in ecrit, which clears the message and tells the exercise. clavier01 must
 * hold a piece before an activator is called.
 */
#include "ui/Clavier.h"

namespace pof {

void Clavier::activeClavierSeul(Callback apres) {
    // Replaced at each activation: the other activators pass nothing, so they also drop an earlier
    // callback.
    apresSaisie = std::move(apres);
    maxChar = 2;
    activeTouchesNum();
    clavier01["tDelete"].onPress([this] { clickToucheDelete(); });
    clavier01["tValide"].onPress([this] { clickToucheValide(); });
}

void Clavier::activeClavierUnique() {
    activeClavierSeul();
    setSortie("");
    textCible = clavier01["val1"];
    clavier01["fond1"].setFrame(2);
}

void Clavier::activeClavierSimple() {
    activeClavierUnique();
    activeChamps();
}

// Each notation has fields of its own, so what was typed and a pending switch go with the old ones.
void Clavier::activeClavierNum() {
    // The frame comes first, because the lines below look up the fields and keys that it shows.
    clavier01->setFrame(static_cast<int>(notation));
    activeClavierUnique();
    activeNotations();
    // Set after activeClavierUnique, which has just put the limit back to 2. A decimal may have 5
    // characters, comma included, such as "12,75".
    maxChar = notation == TypeClavier::Decimal ? 5 : 3;
    if (notation == TypeClavier::Fraction)
        activeChamps();
    if (notation == TypeClavier::Decimal)
        clavier01["tVirgule"].onPress([this] { clickToucheVirgule(); });
}

void Clavier::desactiveClavier() {
    // Does nothing while no keypad has been put in place.
    if (clavier01)
        clavier01->disarmAll();
}

void Clavier::masqueClavier() {
    desactiveClavier();
    setSortie("");
    if (Piece* aide = clavier01->find("aide"))
        aide->setVisible(false);
    clavier01->setMask(clavier01["masque"]);
    for (const char* nom : {"fond1", "fond2"})
        if (Piece* fond = clavier01->find(nom))
            fond->setFrame(1);
}

bool Clavier::incomplet() const {
    // The second field counts only on a keypad that has one.
    return saisie(1) == vide || (aDeuxChamps() && saisie(2) == vide);
}

// A message takes the place of the keypad's line of help, if it has one.
void Clavier::setSortie(std::string message) {
    if (Piece* fond = clavier01->find("fondSortie"))
        fond->setVisible(!message.empty());
    if (Piece* aide = clavier01->find("aide"))
        aide->setVisible(message.empty());
    clavier01->field("sortie").setText(std::move(message));
}

void Clavier::activeTouchesNum() {
    for (int chiffre = 0; chiffre <= 9; ++chiffre) {
        Piece& touche = clavier01[numerote("t", chiffre)];
        touche.onPress(
            [this, &touche, chiffre] { clickToucheNum(touche, static_cast<char>('0' + chiffre)); });
    }
}

void Clavier::activeChamps() {
    for (const int champ : {1, 2})
        clavier01[numerote("fond", champ)].onPress([this, champ] { switch2Champs(champ); });
}

void Clavier::activeNotations() {
    for (const TypeClavier type : {TypeClavier::Fraction, TypeClavier::Decimal, TypeClavier::Pourcentage}) {
        Piece& box = clavier01[numerote("c", static_cast<int>(type))];
        box["coche"].setAlpha(type == notation ? 1 : 0);
        // The notation in use cannot be touched, so choosing it again does not wipe what was
        // typed.
        box.setTouchable(type != notation).onClick([this, type] { switchClavier01(type); });
    }
}

void Clavier::clickToucheNum(Piece& touche, char chiffre) {
    // The placeholder must go first, as its three dots would count towards maxChar. It is cleared
    // without ecrit, so that the exercise does not hear of a field that is empty for a moment.
    if (cible().text() == vide)
        cible().setText("");
    ajouteCaractere(touche, chiffre);
}

void Clavier::clickToucheVirgule() {
    // A comma needs a digit before it and may appear once; otherwise the key only flashes red.
    if (cible().text() == vide || hasVirgule())
        allumeTouche(clavier01["tVirgule"], rouge);
    else
        ajouteCaractere(clavier01["tVirgule"], ',');
}

void Clavier::clickToucheDelete() {
    const std::string texte = cible().text();
    if (texte == vide)
        return;
    // "12" becomes "1", and "1" becomes the placeholder again, so a field is not left blank.
    ecrit(texte.size() > 1 ? texte.substr(0, texte.size() - 1) : vide);
    allumeCommande(clavier01["tDelete"], orange);
}

void Clavier::clickToucheValide() {
    allumeCommande(clavier01["tValide"], vert);
}

void Clavier::switch2Champs(int champ) {
    // Gives the other field: 2 for 1, and 1 for 2.
    const int autre = 3 - champ;
    clavier01[numerote("fond", champ)].setFrame(2);
    clavier01[numerote("fond", autre)].setFrame(1);
    Piece& choisi = clavier01[numerote("val", champ)];
    // The target changes when the 0.3 s tint ends; until then the keys still write to the former
    // field.
    tweens.to(choisi, 0.3s).tint(0x7D7E7F).then([this, &choisi] { textCible = choisi; });
    tweens.to(clavier01[numerote("val", autre)], 0.3s).tint(0xA4A6A7);
}

void Clavier::switchClavier01(TypeClavier type) {
    notation = type;
    activeClavierNum();
}

void Clavier::ajouteCaractere(Piece& touche, char caractere) {
    // With a limit of 2, a third digit after "12" is refused and its key flashes red.
    const bool accepte = cible().text().size() < maxChar;
    if (accepte)
        ecrit(cible().text() + caractere);
    allumeTouche(touche, accepte ? vert : rouge);
}

// A message on the answer given would speak of another one once a field changes.
void Clavier::ecrit(std::string texte) {
    cible().setText(std::move(texte));
    if (clavier01->find("sortie"))
        setSortie("");
    // Called last, so that the exercise reads the new text and can set a message that is not
    // cleared at once.
    if (apresSaisie)
        apresSaisie();
}

void Clavier::allumeTouche(Piece& touche, Color fond) {
    const auto allume = [this](Piece& partie, Color couleur) {
        // Lights up in 0.1 s, holds for 0.3 s, then takes 0.5 s to go back to the untinted look.
        tweens.to(partie, 0.1s, Ease::QuintOut).tint(couleur).then([this, &partie] {
            tweens.to(partie, 0.5s).delay(0.3s).untint();
        });
    };
    allume(touche["fond"], fond);
    allume(touche["val"], blanc);
}

void Clavier::allumeCommande(Piece& touche, Color repos) {
    // Blue appears at once, then fades to the key's own resting colour rather than to no tint.
    tweens.set(touche["fond"]).tint(bleu);
    tweens.to(touche["fond"], 0.5s).delay(0.3s).tint(repos);
}

} // namespace pof
