// The wording and the pictures of the quiz. The order of the choices goes with the key in Exercice22.cpp.

#include "assets/devices/Boites.h"
#include "assets/devices/Cartes.h"
#include "assets/devices/Roue.h"
#include "assets/exercises/Exo22.h"
#include "assets/kit/Kit.h"
#include "assets/kit/Motifs.h"

namespace pof {
namespace {

using namespace theme;
using motif::Side;

/// The place of item `rang` in a full grid that is centred on the origin.
Point enGrille(int rang, int colonnes, int lignes, Size pas) {
    // Items fill the grid row by row, and the half steps centre it. With 3 columns, 2 rows and
    // steps of 97 by 104, item 0 lands on (-97, -52) and item 4 on (0, 52). An incomplete last row
    // would not be centred.
    const int ligne = rang / colonnes;
    return {(rang % colonnes - (colonnes - 1) / 2.0) * pas.w, (ligne - (lignes - 1) / 2.0) * pas.h};
}

void jeton(Piece& p, Point centre, double diametre, const std::string& label, Color couleur) {
    Piece& piece = p.add({}, centre);
    motif::token(piece);
    // The label goes on first and the scaling comes last, so the token and its label shrink
    // together.
    motif::markToken(piece, label, couleur).scaleToWidth(diametre);
}

void deEtQuestion(Piece& p) {
    motif::die(p, {-36, 36}, 230);
    // The disc and its pointed tail form a single path, so the speech bubble is filled in one go.
    // The tail points down and left, towards the die.
    p.fill(disc({102, -108}, 48).add(polygon({{66, -90}, {88, -70}, {54, -56}})), orange);
    kit::label(p, "?", Rect::centred(80, 80, {102, -110}), bold(70, textOn(orange)));
}

void urneDeNombresPairs(Piece& p) {
    supportUrne(p, "urne", Rect::centred(294, 220));
    // All six numbers must stay even, because the answer "certain" depends on it. Number and
    // colour are paired by index, so both arrays need six entries.
    constexpr std::array nombres{"8", "14", "2", "30", "6", "16"};
    constexpr std::array couleurs{rouge, bleu, jaune, vert, violet, orange};
    for (int i = 0; i < 6; ++i)
        jeton(p, enGrille(i, 3, 2, {97, 104}), 88, nombres.at(i), couleurs.at(i));
}

void sixFaces(Piece& p) {
    for (int i = 0; i < 6; ++i)
        motif::dieFace(p, enGrille(i, 3, 2, {108, 116}), 96, i + 1);
}

void lettresDAnanas(Piece& p) {
    supportLettres(p, "lettres", Rect::centred(294, 206));
    int rang = 0;
    // The string_view stops at the sixth letter. Looping over the bare literal would also visit
    // its closing null character and ask for a seventh tile.
    for (const char lettre : std::string_view("ANANAS"))
        motif::tile(p.add({}, enGrille(rang++, 3, 2, {97, 100})).setScale(0.88), lettre);
}

void roueDeTroisCouleurs(Piece& p) {
    // Eight empty labels go with eight colours, one per sector. Blue appears 3 times, yellow 3 and
    // red 2, which gives the "3 chances sur 8" of the question, and no two neighbours share a
    // colour.
    motif::markWheel(supportRoue(p, "roue", {}, 330), std::vector<std::string>(8),
                     {bleu, jaune, rouge, bleu, jaune, bleu, rouge, jaune});
}

void sixCartes(Piece& p) {
    int rang = 0;
    // The explanation quotes counts from this hand: 3 hearts, 4 red cards, 2 kings or queens.
    // Changing a card means checking all three.
    for (const char* code : {"CR", "T9", "Ca7", "C10", "PD", "CA"})
        motif::card(p, code, enGrille(rang++, 3, 2, {111, 154}), 1.03);
}

void quatreFoisPile(Piece& p) {
    for (int i = 0; i < 4; ++i) {
        // With a single row the vertical step has no effect, hence the 0. The coins stand at -123,
        // -41, 41 and 123, and are then raised by 100 to leave room for the unknown fifth toss.
        const Point place = enGrille(i, 4, 1, {82, 0}) + Point{0, -100};
        motif::coin(p, place, 37, Side::Pile);
        kit::label(p, "pile", Rect::centred(80, 28, place + Point{0, 55}), bold(21));
    }
    p.fill(disc({0, 58}, 60), mist).stroke(disc({0, 58}, 60), rule, 4);
    kit::label(p, "?", Rect::centred(90, 90, {0, 56}), bold(72, deep(orange)));
    kit::label(p, "cinquième lancer", Rect::centred(300, 28, {0, 142}), bold(21));
}

void deuxUrnes(Piece& p) {
    const auto urne = [&p](const char* nom, double y, int colonnes, const std::vector<Color>& couleurs) {
        // The urns are centred on 46 to leave the left side to their names. The wider one, 208
        // across, starts at -58, and the names end at -76.
        const Point centre{46, y};
        supportUrne(p, "urne", Rect::centred(52.0 * colonnes, 112, centre));
        kit::label(p, nom, {-172, y - 16, 96, 32}, bold(23));
        int rang = 0;
        for (const Color couleur : couleurs)
            jeton(p, centre + enGrille(rang++, colonnes, 2, {51, 53}), 47, "", couleur);
    };
    // Each list must hold two rows of `colonnes` tokens. Red is 2 out of 4 here and 3 out of 8
    // below: more red tokens but a smaller share, which is the point of the question.
    urne("Urne 1", -84, 2, {rouge, bleu, bleu, rouge});
    urne("Urne 2", 84, 4, {bleu, rouge, bleu, bleu, rouge, bleu, bleu, rouge});
}

/// The deck in four piles, each with its ace on top.
void quatreTas(Piece& p) {
    constexpr std::array noms{"8 cœurs", "8 carreaux", "8 piques", "8 trèfles"};
    for (int tas = 0; tas < 4; ++tas) {
        const Point place = enGrille(tas, 2, 2, {166, 174});
        // Draws the farthest card first, 18 to the right, then steps left by 5 each time, so each
        // card leaves a strip of the one below in view. With the ace that makes 8 cards a pile,
        // and 32 in all.
        for (int dessous = 7; dessous >= 1; --dessous) {
            const Path carte = rectangle(Rect::centred(88, 124, place + Point{5.0 * dessous - 17, -16}), 7);
            p.fill(carte, blanc).stroke(carte, 0x8FA6B6, 1);
        }
        // The index is converted straight to a suit, so `noms` must list the suits in the order of
        // the enum, or a pile would carry the wrong name.
        motif::card(p, {static_cast<Enseigne>(tas), Rang::As}, place + Point{-17, -16}, 0.89);
        kit::label(p, noms.at(tas), Rect::centred(150, 28, place + Point{0, 64}), bold(21));
    }
}

void deuxPieces(Piece& p) {
    for (const int numero : {1, 2}) {
        const double y = numero == 1 ? -96 : 72;
        // The two wells span -162 to -6 and 6 to 162, which keeps them within the height of 340
        // allowed for a picture.
        kit::well(p, Rect::centred(330, 156, {0, y + 12}));
        kit::label(p, numerote("Pièce ", numero), {-160, y - 16, 96, 32}, bold(23));
        for (const Side cote : {Side::Pile, Side::Face}) {
            const Point place{cote == Side::Pile ? -6.0 : 102.0, y};
            motif::coin(p, place, 48, cote);
            kit::label(p, cote == Side::Pile ? "pile" : "face", Rect::centred(90, 28, place + Point{0, 66}),
                       bold(21));
        }
    }
}

// Entry 0 is question 1. The strings follow the order of the struct's fields, and the last field
// is the function that draws the picture. Each entry needs them all: page calls the picture
// without testing it, and a field left out would be a null pointer. Counts quoted in an
// explanation must match what its picture shows, such as the 3 red tokens out of 8 in deuxUrnes.
constexpr std::array<QuestionQuiz, nbQuestionsQuiz> questions{{
    {"Inès joue avec un dé ordinaire, à six faces.",
     "Laquelle de ces expériences est aléatoire ?",
     {"Compter les faces du dé", "Lancer le dé et lire le nombre obtenu",
      "Additionner les points des six faces"},
     "On ne peut pas prévoir le résultat d'un lancer : c'est une expérience aléatoire.\n"
     "Compter les faces ou les points donne toujours le même résultat.",
     deEtQuestion},
    {"Malo tire au hasard un jeton de cette urne.",
     "L'événement « obtenir un nombre pair » est…",
     {"certain", "probable, mais pas certain", "impossible"},
     "Ces six nombres se terminent par 0, 2, 4, 6 ou 8 : ils sont tous pairs.\n"
     "On ne sait pas lequel sortira, mais on est certain qu'il sera pair.",
     urneDeNombresPairs},
    {"On lance un dé. Voici ses six faces.",
     "Quelles issues réalisent l'événement\n« obtenir un nombre plus grand que 4 » ?",
     {"4, 5 et 6", "1, 2 et 3", "5 et 6"},
     "On teste chaque issue : seuls 5 et 6 sont plus grands que 4.\n"
     "Attention, 4 n'est pas plus grand que 4 : il ne réalise pas l'événement.",
     sixFaces},
    {"Lina mélange les six lettres du mot ANANAS, puis elle en tire une au hasard.",
     "Quelle lettre a le plus de chances de sortir ?",
     {"Aucune : A, N et S ont les mêmes chances.", "La lettre N", "La lettre A"},
     "Il y a trois A, deux N et un seul S. Plus une lettre est présente, plus elle a de\n"
     "chances de sortir : 3 chances sur 6 pour A, 2 pour N et 1 pour S.",
     lettresDAnanas},
    {"À la kermesse, Noé fait tourner cette roue équilibrée. Ses secteurs ont tous la même taille.",
     "Combien de chances a-t-il d'obtenir du bleu ?",
     {"3 chances sur 8", "3 chances sur 5", "1 chance sur 3"},
     "On compte les secteurs bleus, puis tous les secteurs, y compris les bleus : 3 sur 8.\n"
     "Il y a trois couleurs, mais elles n'occupent pas toutes la même place.",
     roueDeTroisCouleurs},
    {"On mélange ces six cartes et on en tire une au hasard.",
     "Quel événement a exactement une chance sur deux de se réaliser ?",
     {"Tirer une carte rouge", "Tirer un roi ou une dame", "Tirer un cœur"},
     "Une chance sur deux, c'est la moitié des cartes : 3 sur 6. Il y a bien 3 cœurs.\n"
     "Mais il y a 4 cartes rouges, et seulement 2 cartes « roi ou dame ».",
     sixCartes},
    {"Sami lance une pièce équilibrée.\nIl obtient pile quatre fois de suite !",
     "Que peut-on dire du cinquième lancer ?",
     {"Face a plus de chances de sortir que pile.", "Pile et face ont les mêmes chances.",
      "Pile a plus de chances de sortir que face."},
     "La pièce n'a pas de mémoire : les lancers d'avant ne changent rien.\n"
     "À chaque lancer, pile et face ont chacune une chance sur deux.",
     quatreFoisPile},
    {"Jade choisit une urne, puis y tire un jeton au hasard. Elle gagne si le jeton est rouge.",
     "Quelle urne lui donne le plus de chances\nde gagner ?",
     {"L'urne 1", "L'urne 2", "Les deux lui donnent les mêmes chances."},
     "Dans l'urne 1, la moitié des jetons sont rouges : 2 sur 4. Dans l'urne 2, il y a\n"
     "plus de jetons rouges, mais c'est moins de la moitié : 3 sur 8.",
     deuxUrnes},
    {"On tire une carte au hasard dans un jeu de 32 cartes.",
     "Combien de chances a-t-on\nde ne pas tirer d'as ?",
     {"4 chances sur 32", "28 chances sur 32", "31 chances sur 32"},
     "Le jeu compte 4 as : cœur, carreau, pique et trèfle. Toutes les autres cartes\n"
     "réalisent l'événement : 32 − 4 = 28. On a donc 28 chances sur 32.",
     quatreTas},
    {"Zoé lance deux pièces équilibrées. Elle gagne si les deux pièces tombent sur des côtés différents.",
     "Combien de chances a-t-elle de gagner ?",
     {"1 chance sur 3", "1 chance sur 4", "1 chance sur 2"},
     "Il y a 4 issues : pile-pile, pile-face, face-pile et face-face. Zoé gagne avec\n"
     "pile-face et avec face-pile : 2 chances sur 4, c'est 1 chance sur 2.",
     deuxPieces},
}};

} // namespace

const QuestionQuiz& questionQuiz(int numero) {
    // Question 1 is at index 0. A number outside 1 to 10 makes at() throw: 0 becomes -1, which
    // turns into a huge unsigned index. The reference stays valid for the whole run, since the
    // table is a constant of the program.
    return questions.at(numero - 1);
}

} // namespace pof
