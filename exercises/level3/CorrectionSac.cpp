#include "exercises/level3/CorrectionSac.h"

#include "common/Nombres.h"
#include "scene/TextField.h"

namespace pof {
namespace {

using enum CouleurBille;
using std::to_string;

std::string accord(int nombre) {
    return nombre > 1 ? "s" : "";
}

/// "3 vertes"
std::string enBref(const Billes& sac, CouleurBille couleur) {
    return to_string(sac[couleur]) + " " + adjectif(couleur) + accord(sac[couleur]);
}

/// "3 billes vertes"
std::string enEntier(const Billes& sac, CouleurBille couleur, bool zeroAuPluriel = false) {
    const std::string s = zeroAuPluriel && sac[couleur] == 0 ? "s" : accord(sac[couleur]);
    return to_string(sac[couleur]) + " bille" + s + " " + adjectif(couleur) + s;
}

void decritSac(Piece& correction, const QuestionSac& question, const Billes& sac) {
    const std::string total = to_string(sac.total());
    const std::string taProbabilite = "Ta probabilité " + question.phrase.texte;
    if (question.niveau == 3) {
        correction.field("val1").setText("Tu as placé " + total +
                                         " billes dans le sac : " + enBref(sac, Bleue) + ", " +
                                         enBref(sac, Verte) + " et " + enBref(sac, Rouge) + ". ");
        correction.field("val2").setText(taProbabilite + " est ");
        return;
    }
    correction.field("val1").setText("Tu as placé " + enEntier(sac, question.colorRef.front()) + " et " +
                                     enEntier(sac, question.colorRef.back()) + " dans le sac, soit " + total +
                                     " bille" + accord(sac.total()) + " en tout.");
    correction.field("val2").setText(taProbabilite + " est donc de :");
}

void ecritProbabilite(Piece& correction, const QuestionSac& question, const Billes& sac) {
    const Fraction proba = question.trouveProba(sac);
    TextField& num1 = correction.field("num1").setText(to_string(proba.numerateur));
    if (proba.denominateur == 1) {
        num1.setY(correction["trait"].setVisible(false).y() - num1.height() / 2);
        return;
    }
    correction.field("deno1").setText(to_string(proba.denominateur));
    if (question.niveau > 1) {
        const bool exact = 1000 * proba.numerateur % proba.denominateur == 0;
        correction.field("dec1").setText((exact ? "= " : "≈ ") + question.ecrit(proba) + ".");
    }
}

/// One line for each colour, after a marble of that colour.
void enumere(Piece& correction, const QuestionSac& question, const Billes& sac) {
    const std::vector<CouleurBille>& couleurs = question.colorRef;
    int ligne = 3;
    for (const CouleurBille couleur : couleurs) {
        correction[numerote("bille", ligne)].setFrame(imageDe(couleur));
        correction.field(numerote("val", ligne++))
            .setText(enEntier(sac, couleur, question.niveau == 2) +
                     (couleur == couleurs.back() ? "." : " ;"));
    }
}

void proposeSac(Piece& correction, const QuestionSac& question, const Billes& sac) {
    const auto [num, deno] = question.maProba;
    const std::string total = to_string(sac.total());
    const std::string laProbabilite = "La probabilité " + question.phrase.texte;
    const std::string soitLaCible = "soit " + question.ecrit(question.maProba) + " !";
    enumere(correction, question, sac);
    correction.field("num2").setText(to_string(num));
    correction.field("deno2").setText(to_string(deno));
    if (question.niveau == 3) {
        correction.field("val6").setText(total + " billes au total");
        correction.field("val7").setText(laProbabilite + " est alors égale à :");
        correction.field("val8").setText(soitLaCible);
        return;
    }
    correction.field("val5").setText("soit " + total + " billes en tout !");
    correction.field("val6").setText(
        laProbabilite + (question.niveau == 1 ? " est dans ce cas bien égale à" : " est alors "));
    if (question.niveau == 2)
        correction.field("val7").setText(soitLaCible);
}

} // namespace

void remplitCorrectionSac(Piece& correction, const QuestionSac& question, const Billes& sac,
                          const Billes& sacPropose) {
    correction.setFrame(question.niveau + 1);
    decritSac(correction, question, sac);
    ecritProbabilite(correction, question, sac);
    proposeSac(correction, question, sacPropose);
}

} // namespace pof
