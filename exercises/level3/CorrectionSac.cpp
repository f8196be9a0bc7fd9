/*
 * Writes the explanation shown after a wrong bag of marbles. Three helpers fill one map from field
 * name to text: `decritSac` recalls the pupil's bag, `ecritProbabilite` gives the probability it
 * yields, and `proposeSac` sets out a bag that works. `remplitCorrectionSac` then copies the map
 * into the piece and adjusts what text alone can't: the frame, the fraction bar and the marble
 * pictures. The wording and the fields used depend on the level, so a change to a field name or
 * number must match the piece's frame for that level.
 */
#include "exercises/level3/CorrectionSac.h"

#include "common/Nombres.h"
#include "scene/TextField.h"

namespace pof {
namespace {

using enum CouleurBille;
using std::to_string;

// French plural mark: 0 and 1 take none, 2 and more take "s".
std::string accord(int nombre) {
    return nombre > 1 ? "s" : "";
}

/// "3 vertes"
std::string enBref(const Billes& sac, CouleurBille couleur) {
    return to_string(sac[couleur]) + " " + adjectif(couleur) + accord(sac[couleur]);
}

/// "3 billes vertes"
std::string enEntier(const Billes& sac, CouleurBille couleur, bool zeroAuPluriel = false) {
    // With `zeroAuPluriel`, zero gives "0 billes vertes" instead of "0 bille verte"; other counts
    // follow `accord`.
    const std::string s = zeroAuPluriel && sac[couleur] == 0 ? "s" : accord(sac[couleur]);
    return to_string(sac[couleur]) + " bille" + s + " " + adjectif(couleur) + s;
}

// Level 3 names the three colours outright, while the other levels describe just the first and
// last entries of `colorRef`, which therefore must not be empty there.
void decritSac(TextesCorrection& textes, const QuestionSac& question, const Billes& sac) {
    const std::string total = to_string(sac.total());
    const std::string taProbabilite = "Ta probabilité " + question.phrase.texte;
    if (question.niveau == 3) {
        textes["val1"] = "Tu as placé " + total + " billes dans le sac : " + enBref(sac, Bleue) + ", " +
                         enBref(sac, Verte) + " et " + enBref(sac, Rouge) + ". ";
        textes["val2"] = taProbabilite + " est ";
        return;
    }
    textes["val1"] = "Tu as placé " + enEntier(sac, question.colorRef.front()) + " et " +
                     enEntier(sac, question.colorRef.back()) + " dans le sac, soit " + total + " bille" +
                     accord(sac.total()) + " en tout.";
    textes["val2"] = taProbabilite + " est donc de :";
}

/// A single marble gives a whole number, with no denominator and no decimal.
void ecritProbabilite(TextesCorrection& textes, const QuestionSac& question, const Billes& sac) {
    const Fraction proba = question.trouveProba(sac);
    textes["num1"] = to_string(proba.numerateur);
    // `deno1` and `dec1` are left out of the map here, so they get no text from it.
    if (proba.denominateur == 1)
        return;
    textes["deno1"] = to_string(proba.denominateur);
    if (question.niveau > 1) {
        // Tells whether the value stops within three decimals: 3/8 gives 3000 % 8 = 0, hence "= ",
        // while 1/3 gives 1000 % 3 = 1, hence "≈ ".
        const bool exact = 1000 * proba.numerateur % proba.denominateur == 0;
        textes["dec1"] = (exact ? "= " : "≈ ") + question.ecrit(proba) + ".";
    }
}

/// One line for each colour, in the order of `colorRef`.
void enumere(TextesCorrection& textes, const QuestionSac& question, const Billes& sac) {
    const std::vector<CouleurBille>& couleurs = question.colorRef;
    // Numbering starts at `val3`, after the two texts of `decritSac`. Two colours end at `val4`
    // and three at `val5`. Below level 3, `proposeSac` writes `val5` afterwards, so a third colour
    // there would lose its line.
    int ligne = 3;
    for (const CouleurBille couleur : couleurs)
        textes[numerote("val", ligne++)] =
            enEntier(sac, couleur, question.niveau == 2) + (couleur == couleurs.back() ? "." : " ;");
}

// The fraction shown is the target `maProba`, not one worked out from `sac`, so the caller must
// pass a bag that really gives it.
void proposeSac(TextesCorrection& textes, const QuestionSac& question, const Billes& sac) {
    const auto [num, deno] = question.maProba;
    const std::string total = to_string(sac.total());
    const std::string laProbabilite = "La probabilité " + question.phrase.texte;
    const std::string soitLaCible = "soit " + question.ecrit(question.maProba) + " !";
    enumere(textes, question, sac);
    textes["num2"] = to_string(num);
    textes["deno2"] = to_string(deno);
    if (question.niveau == 3) {
        textes["val6"] = total + " billes au total";
        textes["val7"] = laProbabilite + " est alors égale à :";
        textes["val8"] = soitLaCible;
        return;
    }
    textes["val5"] = "soit " + total + " billes en tout !";
    textes["val6"] = laProbabilite + (question.niveau == 1 ? " est dans ce cas bien égale à" : " est alors ");
    if (question.niveau == 2)
        textes["val7"] = soitLaCible;
}

} // namespace

TextesCorrection textesCorrectionSac(const QuestionSac& question, const Billes& sac,
                                     const Billes& sacPropose) {
    TextesCorrection textes;
    decritSac(textes, question, sac);
    ecritProbabilite(textes, question, sac);
    proposeSac(textes, question, sacPropose);
    return textes;
}

void remplitCorrectionSac(Piece& correction, const QuestionSac& question, const Billes& sac,
                          const Billes& sacPropose) {
    // Level 1 uses frame 2, level 2 frame 3 and level 3 frame 4.
    correction.setFrame(question.niveau + 1);
    for (const auto& [nom, texte] : textesCorrectionSac(question, sac, sacPropose))
        correction.field(nom).setText(texte);
    // One marble makes the probability 0 or 1, written without a denominator. The bar is hidden
    // and the number takes its place: with the bar at 100 and a field 40 high, `num1` goes to 80.
    if (sac.total() == 1) {
        TextField& num1 = correction.field("num1");
        num1.setY(correction["trait"].setVisible(false).y() - num1.height() / 2);
    }
    // Same numbering as in `enumere`, so that `bille3` stands beside `val3`.
    int ligne = 3;
    for (const CouleurBille couleur : question.colorRef)
        correction[numerote("bille", ligne++)].setFrame(imageDe(couleur));
}

} // namespace pof
