/*
 * Reads a probability typed as a fraction, a decimal or a percentage, and shows the solution when
 * it is wrong. The type of keypad in use decides how many fields are read and tinted. The solution
 * itself takes the form of a whole number or a fraction, whatever the pupil typed.
 */
#include "exercises/level3/Exercice33.h"

namespace pof {

void Exercice33::setClavier() {
    clavier.clavier01 = affiche("Clavier01");
    clavier.activeClavierNum();
}

ReponseProba Exercice33::lireReponse() const {
    switch (clavier.typeClavier()) {
    case TypeClavier::Decimal: return lireDecimal(clavier.saisie(1));
    case TypeClavier::Pourcentage: return lirePourcentage(clavier.saisie(1));
    case TypeClavier::Fraction: break;
    }
    return lireFraction(clavier.saisie(1), clavier.saisie(2));
}

void Exercice33::corrige(Fraction reponse, bool juste) {
    if (clavier.typeClavier() == TypeClavier::Fraction)
        teintePaire(reponse, juste);
    else
        teinteChamp(1, juste);
    tweens.to(clavier.clavier01, 0.5s, Ease::BackOut).x(largeurScene / 2 - 0.4 * clavier.clavier01->width());
    if (juste)
        return;
    // Zero is tested first, so that 0 over any denominator is shown as a plain number.
    if (cle().numerateur == 0)
        afficheEntier("0.");
    else if (cle().denominateur == 1)
        afficheEntier(std::to_string(cle().numerateur));
    else
        afficheFraction(cle());
}

void Exercice33::afficheEntier(const std::string& texte) {
    correction->field("num").setText(texte).sizeToText().setY(-356);
    correction->field("val1").setText("");
    correction["barre"].setAlpha(0);
}

void Exercice33::afficheFraction(Fraction fraction) {
    TextField& num = correction->field("num").setText(std::to_string(fraction.numerateur)).sizeToText();
    TextField& deno = correction->field("deno").setText(std::to_string(fraction.denominateur)).sizeToText();
    // The bar takes the width of the wider term and both terms are centred on it: with a bar at
    // 100 and 40 wide, a term 20 wide goes to 110. The text after it starts 5 beyond the bar's
    // end.
    Piece& barre = correction["barre"].setWidth(std::max(num.width(), deno.width()));
    for (TextField* terme : {&num, &deno})
        terme->setX(barre.x() + (barre.width() - terme->width()) / 2);
    correction->field("val1").sizeToText().setX(barre.x() + barre.width() + 5);
}

} // namespace pof
