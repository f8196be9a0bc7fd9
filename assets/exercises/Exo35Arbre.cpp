// The lesson on experiments in two stages: its second half, in which the pupil builds a tree.

#include "assets/devices/Boites.h"
#include "assets/exercises/Exo35.h"
#include "assets/guidee/ArbreLegende.h"

namespace pof::exo35 {
namespace {

using namespace theme;
using namespace page;

// The order of the letters and of `jetons` fixes the number of each path: 3 × the rank of the
// letter + the rank of the token, both from 0. The paths typed in `uneIssue` and `uneVoyelle`
// depend on it.
constexpr std::string_view lettres = "TRUC";
const std::vector<Noeud> jetons{{"Bleu", bleu}, {"Vert", vert}, {"Rouge", rouge}};

// A value between two buttons. The names inside are the same for both counters of the page, so it
// is `nom` that tells one from the other.
void stepper(Piece& p, const std::string& nom, Point centre) {
    Piece& compteur = p.add(nom, centre);
    kit::well(compteur, Rect::centred(56, 52), blanc, 12);
    compteur.addText("val", Rect::centred(56, 52), bold(34));
    kit::button(compteur, "btMoins", Rect::centred(52, 54, {-59, 0}), bleu, "", kit::Icon::Minus);
    kit::button(compteur, "btPlus", Rect::centred(52, 54, {59, 0}), bleu, "", kit::Icon::Plus);
}

void construireLArbre(Piece& p) {
    kit::board(p, gauche, 16);
    kit::label(p, "Ton arbre : la lettre, puis le jeton", {gauche.x, -490, gauche.w, 40}, bold(22, blanc));
    // The board holds no tree yet, just `cible` as an anchor for it. The anchor lies 16 below the
    // centre of the board, which leaves room for the title at the top.
    p.add("planche").add("cible", gauche.centre() + Point{0, 16});

    kit::well(p, droite);
    kit::label(p, "Combien de branches pour la lettre ?", {48, -494, 410, 40}, bold(22).left());
    double x = 20;
    // `x` goes up before it is used, so the four tiles stand at 74, 128, 182 and 236.
    for (const char lettre : lettres) {
        Piece& tuile = p.add({}, {x += 54, -424});
        motif::tile(tuile, lettre);
        tuile.scaleToHeight(50);
    }
    stepper(p, "stepper1", {370, -424});

    kit::label(p, "Et après chaque lettre, pour le jeton ?", {48, -380, 410, 40}, bold(22).left());
    for (int rang = 0; rang < std::ssize(jetons); ++rang)
        jeton(p, numerote("b", rang + 1), {76.0 + 60 * rang, -310}, 54, jetons.at(rang).couleur);
    stepper(p, "stepper2", {370, -310});

    aide(p, "Touche + ou −, puis valide.", {48, -264, 406, 36});
    p.addText("sortie", {48, -222, 406, 96}, bold(21, deep(rouge)),
              "Ce n'est pas encore le bon arbre. "
              "Il faut une branche par lettre, puis une branche par jeton.");
    btValider(p);
    lecon(p, {.texte = "4 lettres, puis 3 jetons pour chacune : l'arbre a 4 × 3 = 12 chemins.",
              .place = {44, -256, 414, 132}});
}

/// The tree, given the abscissas of its three columns.
ArbreLegende arbreDesLettres(double xLettre, double xJeton, double xIssue) {
    // The callers choose the abscissas and share everything else, so the paths keep the same
    // numbers and heights on each page that uses this tree. The twelve leaves go from y = -448 to
    // -448 + 11 × 36.3 = -48.7.
    std::vector<Noeud> tuiles;
    for (const char lettre : lettres)
        tuiles.push_back({{lettre}, wood});
    return {.xRacine = -452,
            .yPremier = -448,
            .pas = 36.3,
            .premiere = {"Lettre", tuiles, xLettre, {46, 46}},
            .seconde = {"Jeton", jetons, xJeton, {82, 30}},
            .issues = {"Issue", xIssue, {148, 33}}};
}

void placerLesIssues(Piece& p) {
    // Where each outcome lies in the tray, which must not give the order away.
    constexpr std::array rangement{7, 2, 10, 0, 9, 5, 11, 4, 1, 3, 6, 8};
    // The columns are spread wider here than in `probabilite`. The outcomes, 148 wide around x =
    // 30, end at 104, inside the board, which ends at 120.
    const ArbreLegende arbre = arbreDesLettres(-326, -126, 30);
    arbre.dessineSansIssues(p, {-472, -500, 592, 474});
    // Places and labels are both numbered by path, from 1: the label that fits `fond5` is number
    // 5. Just the position in the tray is shuffled.
    for (int chemin = 0; chemin < arbre.nbChemins(); ++chemin)
        emplacement(p, numerote("fond", chemin + 1), arbre.placeDeLIssue(chemin), arbre.pas);

    kit::well(p, {136, -500, 336, 474});
    const Size forme = arbre.issues.pastille;
    for (int chemin = 0; chemin < arbre.nbChemins(); ++chemin) {
        // `rangement` must hold each rank from 0 to 11 once: a duplicate would stack two labels,
        // and a list too short would make `at` throw. Ranks 0 to 5 fill the left column, the
        // others the right one. Path 0 has rank 7, so it lies in the right column, second row, at
        // (384, -422).
        const int rang = rangement.at(chemin);
        const Point place{rang < 6 ? 224.0 : 384, -468.0 + 46 * (rang % 6)};
        etiquette(p, chemin + 1, arbre.issue(chemin), Rect::centred(forme.w, forme.h, place));
    }
    aide(p, "Remplis les 12 cases,\npuis valide.", {146, -196, 316, 64});
    p.addText("alerte", {146, -400, 316, 110}, bold(20, deep(rouge)));
    btValider(p);
    lecon(p, {.texte = "Chaque chemin donne une issue différente.\nAvec un arbre,\non n'en oublie aucune.",
              .place = {150, -420, 308, 250},
              .titre = ""});
}

/// The finished tree and a question on it. Once it is solved, the paths that realise the event light up.
void probabilite(Piece& p, const std::string& question, const Lecon& conclusion,
                 std::initializer_list<int> favorables) {
    const ArbreLegende arbre = arbreDesLettres(-366, -232, -84);
    arbre.dessine(p);
    enonce(p, question);
    // The paths are drawn in the piece of the conclusion, not on the page, so that they come with
    // the answer. They keep the coordinates of the tree beneath.
    Piece& valEtape = lecon(p, conclusion);
    for (const int chemin : favorables)
        arbre.surligne(valEtape, chemin, jaune);
}

// Path 4 is the R, as 4 / 3 = 1, then the green token, as 4 % 3 = 1.
void uneIssue(Piece& p) {
    probabilite(p, "Quelle est la probabilité de tirer la lettre R, puis le jeton vert ?",
                {"Un seul des 12 chemins\nmène à l'issue (R ; Vert).\nCela fait 1 chance sur 12.", {{1, 12}}},
                {4});
}

// U has rank 2, so its paths are 2 × 3 = 6, then 7 and 8, one for each token.
void uneVoyelle(Piece& p) {
    probabilite(p, "Quelle est la probabilité de tirer une voyelle, puis n'importe quel jeton ?",
                {"U est la seule voyelle.\nOn a 3 chances sur 12,\nsoit 1 chance sur 4.", {{3, 12}, {1, 4}}},
                {6, 7, 8});
}

/// The coins and the tokens lie on the nodes of the tree that the activity draws on `planche`.
void bilan(Piece& p) {
    constexpr Point cible{-246, -262};
    // These offsets from `cible` must match the tree drawn on `planche`; if its size or spacing
    // changes, the names drift away from their nodes.
    constexpr double pas = 50.6, xPiece = cible.x - 8.4, xJeton = cible.x + 144.3;
    kit::board(p, gauche, 16);
    kit::label(p, "Une pièce, puis un jeton", {gauche.x, -484, gauche.w, 40}, bold(24, blanc));
    kit::label(p, "2 × 3 = 6 issues", {gauche.x, -96, gauche.w, 50}, bold(30, jaune));
    p.add("planche").add("cible", cible);
    Piece& legende = p.add("legende");
    pastille(legende, {"Pile", rule}, Rect::centred(72, 40, {xPiece, cible.y - 1.5 * pas}));
    pastille(legende, {"Face", jaune}, Rect::centred(72, 40, {xPiece, cible.y + 1.5 * pas}));
    // The six leaves are centred on `cible`: `chemin - 2.5` goes from -2.5 to 2.5, hence y from
    // -388.5 to -135.5. Each coin sits level with the middle of its three leaves, 1.5 steps above
    // or below the centre.
    for (int chemin = 0; chemin < 6; ++chemin)
        pastille(legende, jetons.at(chemin % 3),
                 Rect::centred(88, 36, {xJeton + 36, cible.y + (chemin - 2.5) * pas}));
    aRetenir(p, "À retenir",
             {"Chaque chemin est une issue.",
              "Pour compter les chemins, on multiplie les nombres d'issues des deux étapes.",
              "Si tous les chemins ont les mêmes chances, on trouve la probabilité d'un événement "
              "en comptant ceux qui le réalisent."});
}

} // namespace

// The order matters: the pupil builds the tree, fills in its outcomes, then counts its paths.
// `dessineExo35` adds these pages after its own.
std::vector<Page> pagesDeLArbre() {
    return {
        {"Je construis un arbre",
         "Au stand voisin, on tire au hasard une lettre du mot TRUC, puis un jeton parmi trois :\nun bleu, un vert et un rouge. Construis l'arbre de ce nouveau jeu.",
         construireLArbre},
        {"Je place les issues",
         "Suis chaque chemin de l'arbre, puis fais glisser la bonne étiquette dans sa case.\n(T ; Bleu) veut dire : la lettre T, puis le jeton bleu.",
         placerLesIssues},
        {"La probabilité d'une issue",
         "La lettre et le jeton sont tirés au hasard.\nTous les chemins de l'arbre ont les mêmes chances.",
         uneIssue},
        {"La probabilité d'un événement",
         "Un événement peut être réalisé par plusieurs issues.\nCherche tous les chemins qui conviennent.",
         uneVoyelle},
        {"Faisons le point",
         "Un arbre peut servir pour toute expérience à deux étapes. Dernier exemple : on lance une pièce équilibrée, puis on tire au hasard l'un des trois jetons.",
         bilan}};
}

} // namespace pof::exo35
