// The lesson on the four-sided die.

#include "assets/Families.h"
#include "assets/devices/Des.h"
#include "assets/guidee/ArbreLegende.h"
#include "assets/guidee/Sommes.h"
#include "assets/kit/Motifs.h"

namespace pof {
namespace {

using namespace theme;
using namespace page;

// The pages on one die have a narrow picture and a wide question.
constexpr Rect colonneDuDe{-472, -500, 262, 474};
// Starts 20 units to the right of the die's column, which ends at -210, and shares its top and
// height so that the two wells form one row. Change the height of one and the other has to follow.
constexpr Rect colonneLarge{-190, -500, 662, 474};
// Lies in the lower left of `colonneLarge`, below the second select box, and ends at -49 like the
// line of help placed by `validation`, so a lesson put here takes the place of that help.
constexpr Rect sousLesChoix{-174, -202, 432, 153};

/// The validate button, a line of help beside it, and the pop-up of a wrong answer, parked under the page.
void validation(Piece& p, const std::string& conseil) {
    btValider(p);
    aide(p, conseil, {-174, -113, 432, 64});
    // The box is centred on the piece's own origin, so its contents use local coordinates and
    // follow the piece when it moves. It starts fully transparent.
    Piece& bad = p.add("bad", {42, 84}).setBox(Rect::centred(432, 84)).setAlpha(0);
    kit::panel(bad, bad.box(), rouge, 20);
    // Three units smaller on each side, with a radius of 17 instead of 20: this leaves a red
    // border of even width, corners included.
    kit::well(bad, bad.box().grown(-3), rouge.lighter(0.9), 17);
    kit::verdictBadge(bad, {-172, 0}, 48, false);
    kit::label(bad, "Ce n'est pas tout à fait ça.\nEssaie encore !", {-132, -42, 336, 84},
               bold(23, deep(rouge)).left());
}

// Faces count from 1 and go down the die's column, from y = -382 for face 1 to -70 for face 4.
// `quatreFaces` draws at these points and `cocheLesFaces` sets its ticks from them, so the two
// stay aligned. The constant is written -486.0 because C++ refuses to narrow a computed int to a
// double between braces.
Point placeDeLaFace(int face) {
    return {colonneDuDe.centre().x, -486.0 + 104 * face};
}

// Comes first on a page, since it lays the two backgrounds over which the rest is drawn.
void colonnes(Piece& p, const std::string& titre) {
    kit::well(p, colonneDuDe, couleurTetraedre.lighter(0.87));
    kit::well(p, colonneLarge);
    kit::label(p, titre, {colonneDuDe.x, -490, colonneDuDe.w, 36}, bold(22));
}

void quatreFaces(Piece& p) {
    colonnes(p, "Les faces du dé");
    for (int face = 1; face <= 4; ++face)
        faceTetraedre(p, placeDeLaFace(face), 106, face);
}

// The ticks belong to the lesson's piece, not to the page, so they appear with the explanation.
// Their positions are page coordinates, which supposes that the lesson's piece has the same
// origin. Face 2, at (-341, -278), gets its tick at (-263, -286).
void cocheLesFaces(Piece& valEtape, std::initializer_list<int> faces) {
    for (const int face : faces)
        kit::verdictBadge(valEtape, placeDeLaFace(face) + Point{78, -8}, 36, true);
}

/// A question, and under it the select box `c<numero>`.
void choix(Piece& p, int numero, double y, const std::string& question,
           const std::vector<std::string>& items) {
    // A question and its box take 116 units from `y`. With two questions at -486 and -348, the
    // first ends at -370 and the second at -232, which leaves 30 units above `sousLesChoix`.
    kit::label(p, question, {-174, y, 630, 48}, bold(24));
    selectBox(p, numerote("c", numero), {-166, y + 52, 614, 64}, items);
}

void unDe(Piece& p) {
    kit::well(p, {-472, -500, 944, 160});
    kit::label(p, "Face obtenue", {-450, -492, 220, 90}, bold(23).left());
    kit::label(p, "Nombre de fois", {-450, -398, 220, 54}, bold(23).left());
    p.stroke(line({-450, -400}, {450, -400}), rule, 2);
    // The columns are 170 apart, centred at -140, 30, 200 and 370, to the right of the row titles.
    // The counts `n1` to `n4` show dots until a number is written in them.
    for (int face = 1; face <= 4; ++face) {
        const double x = -310 + 170 * face;
        faceTetraedre(p, {x, -438}, 84, face);
        p.addText(numerote("n", face), Rect::centred(140, 50, {x, -371}), bold(34), "...");
    }
    kit::well(p, {-472, -324, 944, 298}, couleurTetraedre.lighter(0.87));
    kit::label(p, "Touche le dé pour le lancer.", {-440, -290, 520, 50}, bold(28).left());
    kit::label(p,
               "Le résultat est le nombre écrit sur la face tournée vers toi.\n\n"
               "Lance le dé plusieurs fois. Peux-tu prévoir le prochain résultat ?",
               {-440, -236, 500, 170}, text(23).left());
}

void lesIssues(Piece& p) {
    colonnes(p, "Le dé…");
    const Point centre{colonneDuDe.centre().x, -124};
    motif::tetrahedron(p, {centre.x, -384}, 130, 2);
    kit::label(p, "… une fois déplié", {colonneDuDe.x, -300, colonneDuDe.w, 36}, bold(22));
    faceTetraedre(p, centre, 110, 1, 180);
    // The unfolded die: face 1 is in the middle, and faces 2, 3 and 4 stand around it at 0, 120
    // and 240 degrees, 68 units from its centre.
    for (int face = 2; face <= 4; ++face)
        faceTetraedre(p, centre + Point::polar(68, 120 * (face - 2)), 110, face);
    // Nothing in these calls marks the right item. The lesson below must keep agreeing with the
    // lists: 4 issues, and 1 chance in 4 for the 3.
    choix(p, 1, -486, "Combien cette expérience a-t-elle d'issues ?", {"2 issues", "3 issues", "4 issues"});
    choix(p, 2, -348, "Combien de chances as-tu d'obtenir le 3 ?", {"1 sur 3", "1 sur 4", "3 sur 4"});
    validation(p, "Choisis une réponse sur chaque ligne, puis valide.");
    // The fields are named because `egalite` comes between `texte` and `place`: with plain braces,
    // the rectangle would land in the wrong field.
    lecon(p, {.texte = "Les 4 issues sont 1, 2, 3 et 4.\n"
                       "Comme le dé est équilibré, chacune\na 1 chance sur 4 de sortir.",
              .place = sousLesChoix});
}

void nombrePair(Piece& p) {
    quatreFaces(p);
    kit::well(p, Rect::centred(480, 84, {141, -432}), blanc);
    kit::label(p, "« Obtenir un nombre pair »", Rect::centred(480, 84, {141, -432}), bold(30, deep(orange)));
    choix(p, 1, -364, "Combien de chances cet événement a-t-il de se réaliser ?",
          {"1 chance sur 4", "2 chances sur 4", "3 chances sur 4"});
    validation(p, "Compte les faces qui conviennent, choisis ta réponse, puis valide.");
    // `lecon` returns the piece that it builds, and the ticks for faces 2 and 4 are added to that
    // piece.
    cocheLesFaces(lecon(p, {.texte = "Les issues 2 et 4 le réalisent.\n"
                                     "Cela fait 2 chances sur 4,\nsoit une chance sur deux.",
                            .place = sousLesChoix}),
                  {2, 4});
}

// Both questions share one list of answers. The faces 1 to 4 are all below 5, so the first event
// is certain; none is a 6, so the second is impossible. "Peu probable" fits neither.
void certainOuImpossible(Piece& p) {
    quatreFaces(p);
    const std::vector<std::string> degres{"impossible", "peu probable", "certain"};
    choix(p, 1, -486, "« Obtenir moins de 5 » est un événement…", degres);
    choix(p, 2, -348, "« Obtenir 6 » est un événement…", degres);
    validation(p, "Choisis une réponse sur chaque ligne, puis valide.");
    lecon(p, {.texte = "Un événement certain est réalisé par toutes les issues. "
                       "Un événement impossible n'est réalisé par aucune.",
              .place = sousLesChoix});
}

void uneFraction(Piece& p) {
    quatreFaces(p);
    kit::label(p, "Quelle est la probabilité d'obtenir au moins 2 ?", {-174, -470, 630, 48}, bold(24));
    kit::label(p, "Probabilité =", {-150, -319, 200, 50}, bold(28).right());
    // The bar lies at -292, halfway between the centres of the two slots, -330 and -254. `c1` is
    // therefore the numerator and `c2` the denominator, here 3 and 4.
    p.stroke(line({66, -292}, {142, -292}), ink, 3.5);
    emplacement(p, "c1", Rect::centred(56, 56, {104, -330}), 76);
    emplacement(p, "c2", Rect::centred(56, 56, {104, -254}), 76);
    kit::label(p, "faces qui conviennent", {160, -350, 290, 40}, text(22, softInk).left());
    kit::label(p, "faces en tout", {160, -274, 290, 40}, text(22, softInk).left());
    // Labels are numbered from 1 but digits from 0, so the digit 3 is on label 4. The row runs
    // from x = -147 to 429 in steps of 64, which leaves 8 units between labels.
    for (int chiffre = 0; chiffre <= 9; ++chiffre)
        etiquette(p, chiffre + 1, std::to_string(chiffre),
                  Rect::centred(56, 56, {-147.0 + 64 * chiffre, -174}));
    validation(p, "Fais glisser un chiffre dans chaque case, puis valide.");
    Piece& valEtape = lecon(p, {.texte = "Les faces 2, 3 et 4 conviennent.\n"
                                         "On a 3 chances sur 4, soit une probabilité de trois quarts.",
                                .egalite = {{3, 4}},
                                .place = sousLesChoix});
    cocheLesFaces(valEtape, {2, 3, 4});
}

void deuxDes(Piece& p) {
    kit::well(p, {-472, -500, 944, 350}, couleurTetraedre.lighter(0.87));
    kit::label(p, "Touche un dé pour lancer les deux : leur somme s'affichera en bas.", {-460, -492, 920, 44},
               bold(26));
    int numero = 0;
    for (const char* titre : {"Premier dé", "Second dé", "Somme"}) {
        // `numero` is raised here, once per turn: the position uses the old value (0, 1, 2) and
        // the rest of the loop the new one (1, 2, 3). The centres are at -330, -150 and 30, the
        // names are `val1` to `val3`, and box 3 is the sum.
        const Point centre{-330.0 + 180 * numero++, -64};
        kit::well(p, Rect::centred(112, 64, centre), numero == 3 ? jaune.lighter(0.6) : mist);
        kit::label(p, titre, Rect::centred(160, 28, centre - Point{0, 50}), text(21, softInk));
        p.addText(numerote("val", numero), Rect::centred(112, 64, centre), bold(42));
        // The sign sits 90 units further on, half the step between boxes: a plus after the first
        // die, an equals sign after the second, and nothing after the sum.
        if (numero < 3)
            kit::label(p, numero == 1 ? "+" : "=", Rect::centred(50, 64, centre + Point{90, 0}), bold(42));
    }
}

void lesSommes(Piece& p) {
    tableARemplir(p, 4, "2 + 4 = 6", 6, "Ce tableau va nous aider à compter les chances de chaque somme.");
}

void nombreDeCases(Piece& p) {
    tableDesSommes(p, 4);
    enonce(p, "Combien y a-t-il d'issues quand on lance ces deux dés ?");
    lecon(p, {"Le tableau a 4 lignes de 4 cases.\nIl y a donc 4 × 4 = 16 issues.\n"
              "Chacune a 1 chance sur 16."});
}

void rareOuFrequente(Piece& p) {
    tableDesSommes(p, 4);
    enonces(p, "Donne une somme qui a\n1 chance sur 16 de sortir.",
            "Quelle somme a le plus de chances de sortir ?");
    Piece& valEtape = lecon(p, {"Les sommes 2 et 8 ont chacune une seule case, donc 1 chance sur 16.\n"
                                "La somme 5 a 4 chances sur 16."});
    // The rings go on the lesson's piece and match its two sentences: blue for the sums with a
    // single case, 1 + 1 and 4 + 4, yellow for 5, which has four cases.
    entoureSomme(valEtape, 4, 2, bleu);
    entoureSomme(valEtape, 4, 8, bleu);
    entoureSomme(valEtape, 4, 5, jaune);
}

// The value of a face is read back from its text, so the nodes of both dice must hold plain
// numbers: `std::stoi` throws on a text that doesn't start with one.
int somme(const Noeud& de1, const Noeud& de2) {
    return std::stoi(de1.texte) + std::stoi(de2.texte);
}

// Gives the words of an issue, such as "2 + 4 = 6". `arbreDesSommes` hands this function to the
// tree.
std::string addition(const Noeud& de1, const Noeud& de2) {
    return de1.texte + " + " + de2.texte + " = " + std::to_string(somme(de1, de2));
}

// The same four faces serve for both dice, which makes 4 × 4 = 16 paths. Two pages call this
// function, so they show the same tree with the same numbering of paths.
ArbreLegende arbreDesSommes() {
    std::vector<Noeud> faces;
    for (int face = 1; face <= 4; ++face)
        faces.push_back({std::to_string(face), couleurTetraedre});
    return {.xRacine = -450,
            .yPremier = -448,
            .pas = 26.8,
            .premiere = {"Premier dé", faces, -350, {44, 44}},
            .seconde = {"Second dé", faces, -200, {40, 23}},
            .issues = {"Somme", -72, {124, 24}, addition}};
}

void lireUnArbre(Piece& p) {
    const ArbreLegende arbre = arbreDesSommes();
    arbre.dessine(p);
    // Paths are numbered from 0, with the second die changing fastest. The path 2 then 4 is thus
    // (2 - 1) × 4 + (4 - 1) = 7, the one described in the third paragraph below.
    arbre.surligne(p, 7, orange);
    aRetenir(p, "Comment lire un arbre ?",
             {"On part du point de gauche.\nLes 4 premières branches mènent aux 4 faces du premier dé.",
              "De chaque face repartent\n4 branches, pour le second dé.",
              "Chaque chemin est une issue.\nLe chemin orange donne 2,\npuis 4 : la somme est 6."});
}

void compterLesChemins(Piece& p) {
    const ArbreLegende arbre = arbreDesSommes();
    arbre.dessine(p);
    enonces(p, "Combien de chemins donnent une somme égale à 4 ?",
            "Combien de chemins donnent une somme de 5 ou moins ?");
    Piece& valEtape = lecon(p, {"On a 3 chances sur 16 d'obtenir 4\n(en jaune), et 10 chances sur 16 "
                                "d'obtenir 5 ou moins (jaune et bleu)."});
    // Goes through the 16 paths and skips the sums above 5. Three paths give 4 and turn yellow: 1
    // + 3, 2 + 2 and 3 + 1. The sums 2, 3 and 5 add 1 + 2 + 4 = 7 blue ones, hence the 10 chances
    // in 16 of the lesson.
    for (int chemin = 0; chemin < arbre.nbChemins(); ++chemin)
        if (const int total = somme(arbre.debut(chemin), arbre.fin(chemin)); total <= 5)
            arbre.marque(valEtape, chemin, total == 4 ? jaune : bleu);
}

// The title's 16 is 4 × 4 and doesn't follow the argument of `casesParSomme`: change both
// together.
void bilan(Piece& p) {
    diagramme(p, "Nombre de chances sur 16", casesParSomme(4), couleurTetraedre);
    aRetenir(p, "À retenir",
             {"Avec un dé, les 4 faces ont toutes les mêmes chances de sortir.",
              "Avec deux dés, les sommes n'ont pas toutes les mêmes chances.\nLa plus probable est 5.",
              "Un tableau ou un arbre permet de compter les issues sans en oublier."});
}

// Each entry holds a title, an introduction and the function that draws the page. The order
// matters to the pupil: the table is filled before its cases are counted, and the tree is
// explained before its paths are counted.
void exo24(Piece& p) {
    activite(
        p, 2, 8,
        {{"Un drôle de dé",
          "Ce dé en forme de pyramide a des faces numérotées de 1 à 4.\nIl est équilibré : aucune face n'est avantagée.",
          unDe,
          {372, -66}},
         {"Les issues",
          "On lance le dé sans pouvoir prévoir le résultat : c'est une expérience aléatoire.\nChaque résultat possible s'appelle une issue.",
          lesIssues},
         {"Un événement",
          "On lance le dé une fois. La phrase entre guillemets décrit un événement.\nPour connaître ses chances, on compte les issues qui le réalisent.",
          nombrePair},
         {"Toujours ou jamais ?",
          "On lance le dé une seule fois.\nPour chaque événement, regarde quelles faces le réalisent.",
          certainOuImpossible},
         {"Écrire une probabilité",
          "Les chances d'un événement peuvent s'écrire avec une fraction : c'est sa probabilité.\n« Au moins 2 » veut dire 2 ou plus.",
          uneFraction},
         {"Avec deux dés",
          "On lance maintenant deux dés à quatre faces et on additionne les deux résultats.\nCertaines sommes reviennent-elles plus souvent que d'autres ?",
          deuxDes},
         {"Le tableau des sommes",
          "Pour comparer les sommes, rangeons tous les lancers possibles dans un tableau :\nune ligne pour chaque face du premier dé, une colonne pour chaque face du second.",
          lesSommes},
         {"Compter les issues",
          "Voici le tableau complet.\nChaque case est une issue : une face du premier dé avec une face du second dé.",
          nombreDeCases},
         {"Rare ou fréquente ?",
          "Plus une somme occupe de cases dans le tableau, plus elle a de chances de sortir.",
          rareOuFrequente},
         {"Du tableau à l'arbre", "On peut aussi représenter les 16 issues par un arbre.", lireUnArbre},
         {"Compter les chemins",
          "Les 16 chemins de l'arbre ont tous les mêmes chances.\nPour connaître les chances d'un événement, il suffit de compter ses chemins.",
          compterLesChemins},
         {"Faisons le point",
          "Le tableau et l'arbre donnent les mêmes résultats. Les voici réunis dans un diagramme.", bilan}},
        {"trouver les issues d'une expérience aléatoire ;",
         "écrire les chances d'un événement avec une fraction ;",
         "compter les issues dans un tableau ou sur un arbre."});
}

} // namespace

void addExo24(Assets& assets) {
    assets.add("Exo24", exo24);
}

} // namespace pof
