/*
 * Builds the question bank for two-way tables of a class, with ten random classes per level. For
 * each class, tireClasse draws the four counts, groupesDuNiveau gives the groups of pupils to ask
 * about, and redige sums their cells and writes the explanation. The cells are tied together by
 * the order of Case, which indexes Classe and also fixes the order of the record's values. Since
 * the counts come from hasard, the bank is not a fixed one.
 */
#include "banks/proba/Redaction.h"

#include "common/Nombres.h"

namespace pof {
namespace {

using std::to_string;

/// The cells of the table, in the order of its `values`.
enum Case { GarconsExternes, FillesExternes, GarconsDemiPension, FillesDemiPension };
using Classe = std::array<int, 4>;

/// Some of the pupils of a class.
struct Groupe {
    std::string evt;
    // The cells to add up. A cell must not appear twice, or its pupils would be counted twice.
    std::vector<Case> cases;
    /// Follows their number in the explanation.
    std::string eleves;
    /// Follows "La probabilité de" or "chances sur 24 de".
    std::string choix;
};

std::vector<Groupe> groupesDuNiveau(int niveau) {
    // Level 1 asks about a single cell, level 2 about a row or column of two cells. Whatever is
    // neither 1 nor 2 falls through to the negated groups at the end.
    if (niveau == 1)
        return {{"L'élève choisi est un garçon externe",
                 {GarconsExternes},
                 "garçons externes",
                 "choisir un garçon externe"},
                {"L'élève choisie est une fille externe",
                 {FillesExternes},
                 "filles externes",
                 "choisir une fille externe"},
                {"L'élève choisi est un garçon demi-pensionnaire",
                 {GarconsDemiPension},
                 "garçons demi-pensionnaires",
                 "choisir un garçon demi-pensionnaire"},
                {"L'élève choisie est une fille demi-pensionnaire",
                 {FillesDemiPension},
                 "filles demi-pensionnaires",
                 "choisir une fille demi-pensionnaire"}};
    const std::vector garcons{GarconsExternes, GarconsDemiPension};
    const std::vector filles{FillesExternes, FillesDemiPension};
    const std::vector externes{GarconsExternes, FillesExternes};
    const std::vector demiPension{GarconsDemiPension, FillesDemiPension};
    if (niveau == 2)
        return {{"L'élève choisi est un garçon", garcons, "garçons", "choisir un garçon"},
                {"L'élève choisie est une fille", filles, "filles", "choisir une fille"},
                {"L'élève choisi est externe", externes, "externes", "choisir un(e) externe"},
                {"L'élève choisi est demi-pensionnaire", demiPension, "demi-pensionnaires",
                 "choisir un(e) demi-pensionnaire"}};
    // A negation is stored as the cells that remain: "not a boy" uses the girls' cells. The
    // pupils' text here contains its own verb, because at level 3 redige puts it after "Parmi eux,
    // 13" and not after "La classe comporte 13".
    return {{"L'élève choisi n'est pas un garçon", filles, "sont des filles (pas des garçons !)",
             "choisir une fille"},
            {"L'élève choisie n'est pas une fille", garcons, "sont des garçons (pas des filles !)",
             "choisir un garçon"},
            {"L'élève choisi n'est pas externe", demiPension, "sont demi-pensionnaires (donc pas externes !)",
             "choisir un(e) demi-pensionnaire"},
            {"L'élève choisi n'est pas demi-pensionnaire", externes,
             "sont externes (donc pas demi-pensionnaires!)", "choisir un(e) externe"},
            {"L'élève choisi n'est pas un garçon externe",
             {GarconsDemiPension, FillesExternes, FillesDemiPension},
             "ne sont pas des garçons externes",
             "ne pas choisir un garçon externe"},
            {"L'élève choisi n'est pas un garçon demi-pensionnaire",
             {GarconsExternes, FillesExternes, FillesDemiPension},
             "ne sont pas des garçons demi-pensionnaires",
             "ne pas choisir un garçon demi-pensionnaire"}};
}

std::vector<Case> toutesLesCases() {
    return {GarconsExternes, FillesExternes, GarconsDemiPension, FillesDemiPension};
}

int effectif(const Classe& classe, const std::vector<Case>& cases) {
    int somme = 0;
    for (Case c : cases)
        somme += classe.at(c);
    return somme;
}

/// "7" for one cell, "7 + 6 = 13" for several.
std::string addition(const Classe& classe, const std::vector<Case>& cases) {
    // Terms follow the order of the group's list, not that of the table. For the counts 7, 5, 6,
    // 8, the group "not a boy externe" gives "6 + 5 + 8 = 19".
    std::string termes;
    for (Case c : cases)
        termes += (termes.empty() ? "" : " + ") + to_string(classe.at(c));
    return cases.size() > 1 ? termes + " = " + to_string(effectif(classe, cases)) : termes;
}

Classe tireClasse(Hasard& hasard) {
    // Draws a count from 4 to 10 other than the given one.
    const auto autreQue = [&](int exclu) { return arrondi(hasard.zelbo(4, 10, 1, exclu)); };
    while (true) {
        // Excluding 0 excludes nothing, as it is outside the range. The next draws keep
        // neighbouring cells apart: boys from girls in both categories, and the two counts of boys
        // from each other. The two counts of girls may be equal.
        const int a11 = autreQue(0);
        const int a12 = autreQue(a11);
        const int a21 = autreQue(a11);
        const int a22 = autreQue(a21);
        // The four counts can add up to anything from 18 (4, 5, 5, 4) to 38 (10, 9, 9, 10). A
        // total outside 19 to 32 discards the whole class and draws again. The returned order must
        // match Case.
        if (const int sommeEff = a11 + a12 + a21 + a22; sommeEff >= 19 && sommeEff <= 32)
            return {a11, a12, a21, a22};
    }
}

EvenementProba redige(ExoProba exo, int niveau, const Classe& classe, const Groupe& groupe) {
    // Left unreduced so that the answer shows the counts of the table: 13 pupils out of 26 stay
    // 13/26.
    const Fraction rep{effectif(classe, groupe.cases), effectif(classe, toutesLesCases())};
    const std::string compte = addition(classe, groupe.cases) + " " + groupe.eleves;
    // Level 3 writes out the sum for the whole class as well, such as "7 + 5 + 6 + 8 = 26"; the
    // other levels give just the total. Neither form ends with a full stop, because the conclusion
    // brings the punctuation that follows.
    const std::string constat = niveau == 3 ? "Il y a " + addition(classe, toutesLesCases()) +
                                                  " élèves dans cette classe. Parmi eux, " + compte
                                            : "La classe comporte " + compte + " pour un total de " +
                                                  to_string(rep.denominateur) + " élèves";
    const std::string conclusion =
        exo == ExoProba::Chances ? ".\nOn a donc " + chancesSur(rep) + " de " + groupe.choix
                                 : ". La probabilité de " + groupe.choix + " est donc égale à " + rep.texte();
    return {groupe.evt, rep, constat + conclusion + "."};
}

QuestionProba questionSurUneClasse(ExoProba exo, int niveau, const Classe& classe) {
    QuestionProba question{.niveau = niveau, .colonnes = {"Externes", "Demi-Pensionnaires"}};
    for (int eleves : classe)
        question.values.push_back(to_string(eleves));
    for (const Groupe& groupe : groupesDuNiveau(niveau))
        question.evenements.push_back(redige(exo, niveau, classe, groupe));
    return question;
}

} // namespace

BanqueProba setQTab(ExoProba exo, Hasard& hasard) {
    BanqueProba banque;
    // A new class is drawn for each record, so the events of one record share their counts but two
    // records do not.
    for (int niveau = 1; niveau <= nbNiveauxDe(exo); ++niveau)
        for (int i = 0; i < 10; ++i)
            banque.push_back(questionSurUneClasse(exo, niveau, tireClasse(hasard)));
    return banque;
}

} // namespace pof
