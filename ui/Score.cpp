/*
 * Works out a percentage, its stars and its colour, and animates them on the exercise's top bar
 * and end screen. Both displays count through compte, and the end screen adds stars and, from 75
 * %, fireworks.
 */
#include "ui/Score.h"

namespace pof {

int pourcentage(int justes, int total) {
    // `total` must not be zero. The 100.0 avoids an integer division: 2 out of 3 gives 66.67
    // before rounding, not 66.
    return arrondi(100.0 * justes / total);
}

int nombreEtoiles(int pourcentage) {
    // One right answer is enough for a star: 1 to 24 give 1, 74 gives 3, and only 100 gives 5.
    return pourcentage == 0 ? 0 : 1 + pourcentage / 25;
}

Color couleurBarre(int pourcentage) {
    // Thresholds go from high to low, since the first one passed wins; 81 itself is still blue.
    for (const auto& [seuil, couleur] : {std::pair{81, vert}, {61, bleu}, {41, jaune}, {21, orange}})
        if (pourcentage > seuil)
            return couleur;
    return rouge;
}

void Score::majNumQuestion(Piece& topExo, int numQuestion, int nbQuestions) {
    topExo.field("val1").setText(deuxChiffres(numQuestion));
    topExo.field("val2").setText("/" + deuxChiffres(nbQuestions));
}

void Score::videScore(Piece& topExo) {
    topExo["scores"].field("val").setText("");
    topExo["scores"]["barre"].setWidth(0);
}

void Score::majScore(Piece& topExo, int pourcentage) {
    TextField& val = topExo["scores"].field("val");
    // Counts on from the number on display: "40%" starts at 40, and the empty text left by
    // videScore at 0.
    const double affiche = lireNombre(val.text().substr(0, val.text().find('%'))).value_or(0);
    compte(val, affiche, pourcentage, 0.5s, "%");
    tweens.to(topExo["scores"]["barre"], 0.5s).width(1.5 * pourcentage).tint(couleurBarre(pourcentage));
}

void Score::afficheEtoileEtScore(Piece& finExo, int pourcentage) {
    const int etoiles = nombreEtoiles(pourcentage);
    for (int rang = 1; rang <= 5; ++rang) {
        Piece& etoile = finExo["fiveStars"][numerote("s", rang)].setAlpha(0);
        // Stars light up one by one: 60 % earns 3, starting at 0.3, 0.6 and 0.9 s, and the count
        // also ends at 0.9 s.
        if (rang <= etoiles)
            tweens.to(etoile, 0.3s).delay(rang * 0.3s).alpha(1).size({47, 47});
    }
    const Seconds duree = etoiles * 0.3s;
    compte(finExo.field("scoreT").setText("0 %"), 0, pourcentage, duree, " %");
    // On the clock, so that a pupil who leaves the end screen at once still gets the fireworks.
    if (pourcentage >= 75)
        stage.clock.after(duree, [this] { feuArtifice.fireWorks(centreScene()); });
}

void Score::compte(TextField& champ, double depart, int arrivee, Seconds duree, const std::string& unite) {
    // The handler keeps a reference to the field but a copy of the unit, as it runs after this
    // call.
    tweens.to(champ, duree, Ease::Linear).value(depart, arrivee, [&champ, unite](double valeur) {
        champ.setText(std::to_string(arrondi(valeur)) + unite);
    });
}

} // namespace pof
