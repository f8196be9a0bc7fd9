/*
 * Lets the pupil fill a table of sums cell by cell, then marks it. active empties the cells and
 * aims the keypad at the first one; from then on, a click on a cell moves the target and each
 * entry runs apresSaisie, which decides whether the Validate key shows. corrige can be followed by
 * more typing, since choosing a cell wipes the marks.
 */
#include "exercises/flow/TableDesSommes.h"

namespace pof {
namespace {

enum Marque { Aucune = 1, Coche, Croix };

} // namespace

// Row by row: 6 faces give 36 cells, from {1, 1} to {6, 6}. The names join the two digits, so they
// stay distinct up to 9 faces.
std::vector<TableDesSommes::Case> TableDesSommes::cases(int nbFaces) {
    std::vector<Case> toutes;
    for (int ligne = 1; ligne <= nbFaces; ++ligne)
        for (int colonne = 1; colonne <= nbFaces; ++colonne)
            toutes.push_back({ligne, colonne});
    return toutes;
}

void TableDesSommes::active(Piece& pageDeLaTable, const Consigne& travail) {
    page = pageDeLaTable;
    tab = page["tab"];
    consigne = travail;
    // The example is skipped, so it keeps its text and cannot be chosen.
    for (const Case c : cases(consigne.nbFaces))
        if (c != consigne.exemple)
            texte(c).setText(Clavier::vide).onClick([this, c] { selectCaseTab(c); });
    tweens.to(texte(consigne.exemple), 0.3s).tint(orange);
    texte({1, 1}).setTint(0x44839B);

    clavier.activeClavierSeul([this] { apresSaisie(); });
    cible({1, 1});
    surveilleEtape();
}

TableDesSommes::Resultat TableDesSommes::corrige() {
    const std::vector<Case> toutes = cases(consigne.nbFaces);
    int justes = 0;
    int fausses = 0;
    for (const Case c : toutes) {
        if (!estRemplie(c))
            continue;
        // Compared as text, so "07" does not count as 7.
        const bool juste = texte(c).text() == std::to_string(c.somme());
        ++(juste ? justes : fausses);
        tweens.to(texte(c), 0.3s).tint(juste ? vert : rouge);
        tab[c.nom("m")].setFrame(juste ? Coche : Croix);
    }
    // The example is among the right cells, hence the strict margin: with 10 to complete, 11 must
    // be right. A single wrong cell fails the table, while empty ones are merely skipped.
    if (fausses > 0 || justes <= consigne.aCompleter)
        return Resultat::Faux;
    return justes == std::ssize(toutes) ? Resultat::Complet : Resultat::Suffisant;
}

void TableDesSommes::desactive() {
    tab->disarmAll()["curseur"].setVisible(false);
    page->field("sortie").setText("");
}

// The keypad's target, the cursor and courante must move together, as apresSaisie clears the mark
// of courante.
void TableDesSommes::cible(Case c) {
    courante = c;
    clavier.setTextCible(texte(c));
    tab["curseur"].setVisible(true).setPosition(texte(c).position());
}

void TableDesSommes::selectCaseTab(Case choisie) {
    cible(choisie);
    for (const Case c : cases(consigne.nbFaces)) {
        tweens.to(texte(c), 0.3s).tint(c == choisie ? bleu : c == consigne.exemple ? orange : marron);
        tab[c.nom("m")].setFrame(Aucune);
    }
}

void TableDesSommes::apresSaisie() {
    if (Piece& marque = tab[courante.nom("m")]; marque.frame() != Aucune) {
        marque.setFrame(Aucune);
        tweens.to(texte(courante), 0.3s).tint(bleu);
    }
    surveilleEtape();
}

void TableDesSommes::surveilleEtape() {
    // The example counts here too, so with 10 to complete the key appears at the pupil's tenth
    // cell, and hides again if one is emptied.
    const bool assez = std::ranges::count_if(cases(consigne.nbFaces),
                                             [this](Case c) { return estRemplie(c); }) > consigne.aCompleter;
    const std::string invitation = "Tu as complété " + std::to_string(consigne.aCompleter) +
                                   " cases du tableau !\nTouche le bouton Valider pour vérifier !";
    page->field("sortie").setText(assez ? invitation : "");
    clavier.clavier01["tValide"].setVisible(assez);
}

} // namespace pof
