// The lesson on the sum of two dice.

#include "assets/Families.h"
#include "assets/devices/Des.h"
#include "assets/guidee/Sommes.h"
#include "assets/kit/Motifs.h"

namespace pof {
namespace {

using namespace theme;
using namespace page;

// The dice `cible1` and `cible2` and the text `somme` bear the same names in `lancersComptes`. The
// sum is empty until a throw fills it.
void lancersLibres(Piece& p) {
    kit::well(p, {-472, -500, 944, 474}, tapis);
    kit::label(p, "Touche un dé pour lancer les deux, puis lis les faces tournées vers toi.",
               {-460, -492, 920, 44}, bold(26));
    supportDe(p, "cible1", {-150, -262}, 124);
    supportDe(p, "cible2", {150, -262}, 124);
    kit::well(p, Rect::centred(440, 68, {0, -81}), blanc, 20);
    kit::label(p, "Somme :", {-204, -115, 140, 68}, text(28, softInk).left());
    p.addText("somme", {-70, -115, 280, 68}, bold(42));
}

// `y` is the centre of the row of faces, and the title starts 84 units above it. Subtracting 3.5,
// the middle of 1 to 6, centres the row: the faces go from -187.5 to 187.5 around the column's
// centre, 75 apart.
void faces(Piece& p, const std::string& titre, double y, Color couleur) {
    kit::label(p, titre, {gauche.x, y - 84, gauche.w, 36}, bold(22));
    for (int face = 1; face <= 6; ++face)
        motif::dieFace(p, {gauche.centre().x + 75 * (face - 3.5), y}, 66, face, couleur);
}

void sommesExtremes(Piece& p) {
    kit::well(p, gauche, tapis);
    faces(p, "Les faces du premier dé", -356, couleurDe1);
    kit::icon(p, kit::Icon::Plus, {gauche.centre().x, -268}, 36, softInk);
    faces(p, "Les faces du second dé", -130, couleurDe2);
    enonces(p, "Quelle est la plus petite somme possible ?", "Quelle est la plus grande somme possible ?");
    lecon(p, {"La plus petite est 1 + 1 = 2.\nLa plus grande est 6 + 6 = 12.\n"
              "De 2 à 12, il y a 11 sommes possibles."});
}

// Holds only the right half of the page; `exo34` adds the table of frequencies on this frame and
// the next.
void lancersComptes(Piece& p) {
    kit::well(p, droite, tapis);
    kit::label(p, "Lancers :", {100, -488, 130, 52}, text(26).right());
    p.addText("valNbLancer", {234, -488, 60, 52}, bold(38, deep(violet)), "0");
    // The 25 is plain text, repeated in the lesson's title, in its example (5 / 25 = 20 %) and on
    // the next page. A new number of throws has to be changed in all of them.
    kit::label(p, "sur 25", {298, -488, 120, 52}, text(26).left());
    supportDe(p, "cible1", {152, -262}, 96);
    supportDe(p, "cible2", {350, -262}, 96);
    p.addText("somme", Rect::centred(400, 60, {251, -96}), bold(34));
    // From -420 to -148, the lesson covers the two dice but leaves the count above and the last
    // sum below in view.
    lecon(p, {.texte = "L'effectif d'une somme est le nombre de fois où elle est sortie.\n\n"
                       "Sa fréquence est la part des lancers qui l'ont donnée. Par exemple,\n"
                       "5 fois sur 25, c'est 20 %.",
              .place = {44, -420, 414, 272},
              .titre = "Les 25 lancers sont faits !"});
}

void laPlusFrequente(Piece& p) {
    enonce(p, "Quelle somme as-tu obtenue le plus souvent ?");
    lecon(p, {"Avec 25 autres lancers, tu trouverais peut-être une autre somme. "
              "Il faut bien plus de lancers pour conclure."});
}

void conjecture(Piece& p) {
    // Eleven values, one for each sum from 2 to 12, which add up to the 1,000 throws of the title.
    // The sixth, 169, belongs to 7 and is the highest. Any edit should keep that total and that
    // peak, which the right sentence relies on.
    diagramme(p, "Effectifs après 1 000 lancers", {27, 58, 81, 113, 136, 169, 141, 108, 84, 54, 29}, violet);
    kit::well(p, droite);
    int numero = 0;
    for (const char* phrase : {"Toutes les sommes ont les mêmes chances de sortir.",
                               "Certaines sommes ont plus de chances de sortir que d'autres.",
                               "Plus une somme est grande, plus elle a de chances de sortir."}) {
        // The position takes `numero` before it is raised, giving -451, -375 and -299; the name
        // takes it after, giving `c1` to `c3`. The second sentence, `c2`, is the true one.
        const double y = -451 + 76 * numero++;
        kit::well(p, Rect::centred(414, 68, {251, y}), blanc);
        kit::tickBox(p, numerote("c", numero), {70, y}, {410, 68}, 21).field("val").setText(phrase);
    }
    aide(p, "Coche une seule phrase,\npuis valide.", {44, -250, 414, 64});
    p.addText("sortie", {44, -180, 414, 54}, bold(20, deep(rouge)));
    btValider(p);
    // The lesson spans -254 to -124 and so takes the place of both the help and the message
    // `sortie`.
    lecon(p, {.texte = "Les sommes du milieu sortent bien plus souvent que 2 ou 12. Pourquoi ?",
              .place = {44, -254, 414, 130}});
}

void lesSommes(Piece& p) {
    tableARemplir(p, 6, "3 + 6 = 9", 10, "As-tu remarqué ? Une même somme peut occuper plusieurs cases.");
}

// Draws no table itself: it comes from the frames 7 to 9 set at the end of `exo34`. The same goes
// for the next two pages.
void lireLaTable(Piece& p) {
    enonces(p, "Quelle somme apparaît\nle plus souvent ?", "Combien de fois\napparaît-elle ?");
    lecon(p, {"Il y a 6 façons d'obtenir 7 : 1 + 6 ;\n2 + 5 ; 3 + 4 ; 4 + 3 ; 5 + 2 et 6 + 1.\n"
              "Pour 2 ou pour 12, il n'y en a qu'une."});
}

void nombreDeCases(Piece& p) {
    enonce(p, "Combien ce tableau a-t-il de cases\nen tout, sans compter les dés ?");
    lecon(p, {"Il y a 6 × 6 = 36 cases, donc 36 issues.\n"
              "Comme les dés sont équilibrés, elles ont toutes les mêmes chances."});
}

void probabiliteDuSept(Piece& p) {
    enonce(p, "Quelle est la probabilité d'obtenir une somme égale à 7 ?");
    // The second field writes the simplification as an equality: 6/36, then 1/6 once both terms
    // are divided by 6.
    lecon(p, {"6 issues sur 36\ndonnent 7. Cela fait\n1 chance sur 6.", {{6, 36}, {1, 6}}});
}

void bilan(Piece& p) {
    // The 36 of the title is 6 × 6 and must change with the number of faces given to
    // `casesParSomme`.
    diagramme(p, "Nombre de chances sur 36", casesParSomme(6), violet);
    aRetenir(p, "À retenir",
             {"Les sommes n'ont pas toutes\nles mêmes chances.\nLa plus probable est 7.",
              "Sur quelques lancers, le hasard réserve des surprises.",
              "Sur un très grand nombre de lancers, les fréquences se rapprochent des probabilités."});
}

void exo34(Piece& p) {
    activite(
        p, 3, 6,
        {{"Je lance les dés",
          "On lance deux dés équilibrés à six faces et on additionne leurs points.\nFais quelques essais. Sur quelle somme parierais-tu ?",
          lancersLibres},
         {"Les sommes possibles",
          "Avant de parier, cherchons quelles sommes on peut obtenir avec ces deux dés.", sommesExtremes},
         {"Je fais l'expérience",
          "Touche un dé pour lancer les deux. Fais ainsi 25 lancers.\nLe tableau indique combien de fois chaque somme est sortie : c'est son effectif.",
          lancersComptes},
         {"J'observe mes résultats",
          "Dans ton tableau, la somme la plus fréquente est celle qui a le plus grand effectif.\nSi plusieurs sommes sont à égalité, choisis l'une d'elles.",
          laPlusFrequente},
         {"Avec 1 000 lancers",
          "Imagine que 40 élèves fassent chacun 25 lancers, puis réunissent leurs résultats.\nObserve le diagramme, puis coche la phrase qui est vraie.",
          conjecture},
         {"Le tableau des sommes",
          "Rangeons tous les lancers possibles dans un tableau :\nune ligne pour chaque face du premier dé, une colonne pour chaque face du second.",
          lesSommes},
         {"Je lis le tableau",
          "Voici le tableau complet.\nPlus une somme y occupe de cases, plus elle a de chances de sortir.",
          lireLaTable},
         {"Je compte les issues",
          "Une issue, c'est une face du premier dé avec une face du second dé.\nPour compter les issues, il suffit donc de compter les cases du tableau.",
          nombreDeCases},
         {"Je calcule une probabilité",
          "Toutes les issues ont les mêmes chances. Écris donc une fraction : en haut, le nombre d'issues qui donnent 7 ; en bas, le nombre total d'issues.",
          probabiliteDuSept},
         {"Faisons le point",
          "En comptant les cases, on retrouve la forme du diagramme des 1 000 lancers.\nPour parier, mieux vaut choisir 7 !",
          bilan}},
        {"lire un tableau d'effectifs et de fréquences ;",
         "ranger toutes les issues de deux dés dans un tableau ;", "calculer la probabilité d'une somme."});
    // Frames follow the order of the entries above, counted from 1: 3 and 4 are the throws and
    // their results, 7 to 9 the pages that read the full table. Adding, removing or moving a page
    // means correcting these numbers too.
    p.onFrames({3, 4}, tableDesFrequences);
    p.onFrames({7, 8, 9}, [](Piece& c) { tableDesSommes(c, 6); });
    // Comes after the table on the same frame, so the ring around the six cases of 7 is drawn over
    // it.
    p.onFrames(9, [](Piece& c) { entoureSomme(c, 6, 7, orange); });
}

} // namespace

void addExo34(Assets& assets) {
    assets.add("Exo34", exo34);
}

} // namespace pof
