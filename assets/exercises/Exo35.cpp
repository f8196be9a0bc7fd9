// The lesson on experiments in two stages: its first half, the game of the wheel and the token.

#include "assets/exercises/Exo35.h"

#include "assets/Families.h"
#include "assets/devices/Boites.h"
#include "assets/devices/Roue.h"
#include "assets/guidee/ArbreLegende.h"

namespace pof {
namespace {

using namespace theme;
using namespace page;
using namespace exo35;

/// The token waits behind the picture of the box.
Piece& boiteJetons(Piece& p, Point centre, double echelle) {
    Piece& ensemble = p.add("boiteJetons", centre).setBox({-84, -70, 168, 174}).setScale(echelle);
    // The token is added before the box, so the box is painted over it. At 50 by 50 it is well
    // within the body, which measures 144 by 108.
    Piece& cache = ensemble.add("jeton");
    motif::token(cache);
    cache.setSize({50, 50});

    Piece& boite = ensemble.add("boite");
    const Rect corps{-72, -44, 144, 108};
    boite.fill(rectangle(corps, 14), vertical(corps, {violet, violet.darker(0.25)}));
    boite.fill(rectangle({-72, -44, 144, 20}), violet.darker(0.3));
    boite.fill(rectangle({-82, -64, 164, 34}, 10), violet.lighter(0.25));
    boite.fill(ellipse(Rect::centred(84, 16, {0, -48})), night);
    for (const double x : {-48.0, 48.0})
        boite.fill(kit::starOutline({x, 20}, 13), blanc.withAlpha(0.45));
    kit::label(boite, "?", Rect::centred(60, 80, {0, 18}), bold(66, blanc));
    return ensemble;
}

void infos(Piece& p, Point centre) {
    Piece& panneau = p.add("infos", centre);
    const auto carte = [&](Infos frame, Color couleur, const std::string& texte) {
        // The inner lambda copies the frame, the colour and the text itself, although `texte`
        // arrives as a reference, so it needs nothing that dies when `carte` returns.
        panneau.onFrames(frame, [=](Piece& c) {
            const Rect place = Rect::centred(278, 176);
            kit::well(c, place, couleur);
            kit::well(c, place.grown(-3), couleur.lighter(0.9), 13);
            // This relies on the order of `Infos`: Gagne is 3 and Perdu is 4, after the two frames
            // of a game still going on. A finished game cuts the height of the text from 164 to
            // 90, so it ends at y = 8, above the button, whose top is at 44 - 29 = 15.
            const bool fini = frame >= Gagne;
            kit::label(c, texte, {-128, -82, 256, fini ? 90.0 : 164}, bold(fini ? 30 : 25, deep(couleur)));
            if (fini)
                kit::button(c, "btAgain", Rect::centred(190, 58, {0, 44}), blanc, "Rejouer", kit::Icon::Redo);
        });
    };
    carte(Pret, violet, "Touche la roue pour la faire tourner.");
    carte(JetonATirer, violet, "Touche la boîte pour tirer un jeton.");
    carte(Gagne, vert, "Gagné !");
    carte(Perdu, rouge, "Perdu…");
}

// Three columns, 16 units apart: the wheel from -472 to -126, the box from -110 to 178, the rule
// and the state of the game from 194 to 472. These edges are typed, so widening one column means
// moving the next.
void leJeu(Piece& p) {
    kit::well(p, {-472, -500, 346, 474}, tapis);
    kit::label(p, "1. La roue", {-472, -490, 346, 44}, bold(26));
    supportRoue(p, "roue", {-299, -270}, 326);
    p.addText("valRoue", {-466, -92, 334, 50}, bold(22));

    kit::well(p, {-110, -500, 288, 474}, tapis);
    kit::label(p, "2. Le jeton", {-110, -490, 288, 44}, bold(26));
    boiteJetons(p, {34, -270}, 1.35);
    p.addText("valBoite", {-104, -92, 276, 50}, bold(22));

    kit::well(p, {194, -500, 278, 176}, jaune.lighter(0.8));
    kit::label(p, "Pour gagner", {194, -490, 278, 44}, bold(26));
    // This wording repeats the test of `gagne`: strictly more than 30, so 30 loses, and the green
    // token. The two must change together.
    kit::label(p, "Obtiens plus de 30\nà la roue, puis tire\nle jeton vert.", {208, -446, 250, 110},
               text(23));
    infos(p, {333, -220});
}

void issuesDeLaRoue(Piece& p) {
    kit::well(p, gauche, tapis);
    supportRoue(p, "roue2", gauche.centre(), 420);
    enonce(p, "Combien y a-t-il d'issues quand on fait tourner cette roue ?");
    // The 5 is typed, not counted from `valeursRoue`, so a change to the wheel must be carried
    // over here and to the loop in `premieresBranches`.
    lecon(p, {"Il y a 5 issues : une par nombre.\n"
              "Comme les secteurs sont égaux, elles ont toutes les mêmes chances."});
}

void premieresBranches(Piece& p) {
    constexpr double pas = 65.5;
    constexpr Point racine{-420, -192};
    kit::board(p, {-472, -500, 362, 474}, 16);
    p.fill(disc({-362, -392}, 97), tapis);
    supportRoue(p, "roue2", {-362, -392}, 188);
    kit::label(p, "Roue", Rect::centred(120, 30, {-180, -372}), bold(22, blanc));
    // The five places are centred at y = -323, -257.5, -192, -126.5 and -61. The middle one is
    // level with the root, which makes the fan of branches symmetrical. Names count from 1:
    // `fond1` to `fond5`.
    for (int rang = 0; rang < 5; ++rang) {
        const Rect place = Rect::centred(92, 50, {-180, -323 + pas * rang});
        p.stroke(line(racine, {place.x, place.centre().y}), blanc, 2);
        emplacement(p, numerote("fond", rang + 1), place, pas);
    }
    p.fill(disc(racine, 6), blanc);

    kit::well(p, {-90, -500, 562, 474});
    kit::label(p, "Quelles sont les issues de la roue ?", {-70, -476, 522, 48}, bold(24));
    kit::label(p, "Place-les dans l'ordre que tu veux.", {-70, -432, 522, 36}, text(22));
    aide(p, "Fais glisser une étiquette au bout de chaque branche, puis valide.", {-76, -113, 340, 64});
    int numero = 0;
    // Ten labels for five places: numbers 2 to 6 carry the values of the wheel, 10 to 50, and the
    // others are wrong answers. The order of this list fixes the number of each label.
    for (const int valeur : {0, 10, 20, 30, 40, 50, 60, 70, 80, 100}) {
        // `numero` still counts the labels already made and goes up in the call below. For the
        // value 50 it is 5 here, which gives the first column of the second row, (-17, -278), and
        // then label 6.
        const Point place{-17.0 + 104 * (numero % 5), numero < 5 ? -338.0 : -278};
        etiquette(p, ++numero, std::to_string(valeur), Rect::centred(92, 50, place));
    }
    p.addText("alerte", {-70, -230, 522, 100}, bold(21, deep(rouge)));
    btValider(p);
    lecon(p,
          {.texte = "Ces 5 branches sont le début d'un arbre.", .place = {-72, -238, 530, 112}, .titre = ""});
}

void issuesDuJeton(Piece& p) {
    kit::well(p, gauche, tapis);
    kit::label(p, "Dans la boîte :", {-420, -486, 210, 64}, bold(24).right());
    jeton(p, {}, {-164, -454}, 56, jaune);
    jeton(p, {}, {-98, -454}, 56, vert);
    boiteJetons(p, {gauche.centre().x, -254}, 1.5);
    p.addText("valBoite", {gauche.x, -88, gauche.w, 50}, bold(24));
    enonce(p, "Combien y a-t-il d'issues quand on tire un jeton de cette boîte ?");
    lecon(p, {"On tire soit le jeton jaune,\nsoit le jeton vert : il y a 2 issues.\n"
              "Chacune a une chance sur deux."});
}

// The pages that draw the tree and those that highlight its paths build it from here, so their
// positions agree. Path n joins the number at n / 2 to the colour at n % 2. The ten leaves go from
// y = -440 to -440 + 9 × 42.5 = -57.5.
ArbreLegende arbreDuJeu() {
    std::vector<Noeud> valeurs;
    valeurs.reserve(valeursRoue.size());
    for (const int valeur : valeursRoue)
        valeurs.push_back({std::to_string(valeur), blanc});
    return {.xRacine = -452,
            .yPremier = -440,
            .pas = 42.5,
            .premiere = {"Roue", valeurs, -360, {56, 42}},
            .seconde = {"Jeton", {{"Jaune", jaune}, {"Vert", vert}}, -228, {80, 32}},
            .issues = {"Issue", -84, {152, 32}}};
}

// Asks `gagne` about each path, so the highlight follows the rule of the game. Path 5, (30 ;
// Vert), fails because 30 is not above 30; paths 7, (40 ; Vert), and 9, (50 ; Vert), pass. The
// number is read back from the name of the node, which must therefore stay a plain integer.
void surligneLesGagnantes(Piece& p) {
    const ArbreLegende arbre = arbreDuJeu();
    for (int chemin = 0; chemin < arbre.nbChemins(); ++chemin)
        if (gagne(std::stoi(arbre.debut(chemin).texte), arbre.fin(chemin).couleur))
            arbre.surligne(p, chemin, bleu);
}

void lireLArbre(Piece& p) {
    arbreDuJeu().dessine(p);
    // Path 2 gives 2 / 2 = 1, the number 20, and 2 % 2 = 0, the yellow token: the outcome quoted
    // in the text below. It comes after the tree so that its thick lines cover the thin ones.
    arbreDuJeu().surligne(p, 2, bleu);
    aRetenir(p, "Comment lire cet arbre ?",
             {"Les premières branches mènent aux nombres de la roue.",
              "Après chaque nombre, le jeton peut être jaune ou vert.",
              "Chaque chemin est une issue du jeu. "
              "Le chemin bleu donne 20, puis le jeton jaune : on l'écrit (20 ; Jaune)."});
}

void toutesLesIssues(Piece& p) {
    arbreDuJeu().dessine(p);
    enonce(p, "Combien y a-t-il d'issues\nen tout dans ce jeu ?");
    lecon(p, {"5 nombres, puis 2 couleurs pour chacun : cela fait 5 × 2 = 10 issues.\n"
              "Elles ont toutes les mêmes chances."});
}

void issuesGagnantes(Piece& p) {
    arbreDuJeu().dessine(p);
    enonce(p, "Combien d'issues permettent de gagner ?");
    // The highlight goes into the piece that `lecon` returns, so it belongs to the conclusion.
    // `probabiliteDeGagner` draws it straight on the page instead, since its question starts from
    // the winning paths.
    surligneLesGagnantes(lecon(p, {"Seules les issues (40 ; Vert)\net (50 ; Vert) font gagner.\n"
                                   "Avec 30, on perd : il faut plus de 30 !"}));
}

void probabiliteDeGagner(Piece& p) {
    arbreDuJeu().dessine(p);
    surligneLesGagnantes(p);
    enonce(p, "Quelle est la probabilité de gagner à ce jeu ?");
    lecon(p, {"2 issues sur 10\nfont gagner. Cela fait\n1 chance sur 5.", {{2, 10}, {1, 5}}});
}

void dessineExo35(Piece& p) {
    std::vector<Page> pages{
        {"À la fête de l'école",
         "À ce stand, on fait tourner une roue équilibrée, puis on tire au hasard un jeton dans une boîte. Joue quelques parties : gagne-t-on souvent ?",
         leJeu},
        {"D'abord, la roue",
         "Pour connaître nos chances de gagner, étudions le jeu étape par étape.\nUne issue est un résultat possible. Tu peux faire tourner la roue.",
         issuesDeLaRoue},
        {"Les premières branches",
         "On représente la première étape du jeu par des branches qui partent d'un même point : une branche pour chaque issue.",
         premieresBranches},
        {"Ensuite, le jeton",
         "La boîte contient un jeton jaune et un jeton vert.\nTouche-la pour en tirer un au hasard, puis touche-la encore pour le remettre.",
         issuesDuJeton},
        {"L'arbre du jeu",
         "Réunissons les deux étapes : au bout de chaque branche de la roue,\non ajoute les branches du jeton.",
         lireLArbre},
        {"Je compte les issues",
         "Une issue du jeu, c'est un nombre de la roue avec une couleur de jeton.\nL'arbre montre toutes les issues.",
         toutesLesIssues},
        {"Les issues gagnantes",
         "Souviens-toi : pour gagner, il faut obtenir plus de 30 à la roue, puis tirer le jeton vert.",
         issuesGagnantes},
        {"Je calcule une probabilité",
         "Toutes les issues ont les mêmes chances. Écris donc une fraction : en haut, le nombre d'issues gagnantes (en bleu) ; en bas, le nombre total d'issues.",
         probabiliteDeGagner}};
    // The five pages of the second half follow the eight above. The list must be complete before
    // `activite` receives it.
    std::ranges::copy(pagesDeLArbre(), std::back_inserter(pages));
    activite(p, 3, 10, pages,
             {"construire l'arbre d'une expérience à deux étapes ;", "y lire toutes les issues ;",
              "calculer une probabilité en comptant des chemins."});
}

} // namespace

void exo35::jeton(Piece& p, const std::string& nom, Point centre, double diametre, Color couleur) {
    Piece& piece = p.add(nom, centre);
    motif::token(piece);
    motif::markToken(piece, "", couleur).scaleToHeight(diametre);
}

void addExo35(Assets& assets) {
    assets.add("Exo35", dessineExo35);
}

} // namespace pof
