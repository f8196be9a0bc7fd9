/*
 * Gives the menus their wording: a title, a presentation and an instruction for an exercise, and a
 * motto for a level. Both lookups compute an index from the number they are given, so the tables
 * must stay in order, without gaps. Exercise numbers have two digits, the level and then the rank
 * within it.
 */
#include "assets/screens/Catalogue.h"

#include <array>

namespace pof {

const FicheExercice& ficheExercice(int numExo) {
    // The rows must run by level, then by rank, with exercicesParNiveau rows to a level. The
    // numExo at the head of a row is not consulted by the lookup, so moving a row changes which
    // exercise gets it, whatever its number says.
    static const std::array<FicheExercice, 15> fiches{{
        {11, "Hasard ou pas ?",
         "Dans une expérience aléatoire, on connaît les résultats possibles, mais on ne peut pas savoir lequel va sortir.",
         "Lis chaque situation : est-ce une expérience aléatoire ?"},
        {12, "À toi d'essayer !",
         "Un dé, des pièces, une roue, une cible, une urne, des lettres et des cartes t'attendent.",
         "Choisis un jeu, essaie-le, puis trouve la phrase vraie."},
        {13, "Probable ou pas ?",
         "Un événement peut être impossible, peu probable, probable ou certain. Il peut aussi avoir une chance sur deux de se réaliser.",
         "Lis la situation, puis choisis la bonne réponse."},
        {14, "La ligne des chances",
         "Plus un événement a de chances de se réaliser, plus il se place à droite sur la ligne.",
         "Lis la situation, puis touche la ligne pour y placer l'événement A."},
        {15, "Combien d'issues ?", "Une issue est un résultat possible d'une expérience aléatoire.",
         "Lis bien l'expérience, puis compte ses issues : les secteurs, les lettres, les jetons ou les cartes que l'on peut obtenir."},
        {21, "Les bonnes issues", "Un événement peut être réalisé par une ou plusieurs issues.",
         "Lis l'événement, puis coche toutes les issues qui le réalisent."},
        {22, "Le quiz du hasard",
         "Dix questions pour faire le point sur le hasard, les issues et les chances.",
         "À chaque fois, une seule des trois réponses est juste."},
        {23, "Combien de chances ?", "Compte les issues qui réalisent l'événement, puis toutes les issues.",
         "Tu sauras combien il y a de chances qu'il se réalise : 2 chances sur 6, par exemple."},
        {24, "Le dé à quatre faces", "Connais-tu ce drôle de dé en forme de pyramide ?",
         "Lance-le, observe et réponds aux questions, étape par étape. Ensuite, tu en lanceras deux à la fois !"},
        {25, "Colorie les billes",
         "On choisit une bille au hasard. La ligne indique les chances que l'événement A doit avoir.",
         "Touche les billes pour les colorier comme il faut."},
        {31, "Range les événements", "Chaque situation est accompagnée de quatre événements.",
         "Fais glisser chacun d'eux à sa place sur la ligne, d'« impossible » à « certain »."},
        {32, "Le sac de billes", "On tire une bille au hasard dans un sac, mais c'est toi qui le remplis !",
         "Ajoute ou retire des billes pour obtenir la probabilité demandée."},
        {33, "Calcule la probabilité", "La probabilité d'un événement est un nombre compris entre 0 et 1.",
         "Calcule-la, puis donne sa valeur exacte : une fraction, un nombre décimal ou un pourcentage."},
        {34, "La somme de deux dés",
         "On lance deux dés équilibrés et on additionne leurs points. Toutes les sommes ont-elles les mêmes chances de sortir ?",
         "Mène l'enquête, étape par étape."},
        {35, "La roue et le jeton",
         "À la fête de l'école, on fait tourner une roue, puis on tire un jeton. Que peut-on gagner ?",
         "Joue, puis apprends à compter les issues avec un arbre."},
    }};
    // Turns the two digits into an index: 23 gives (2 - 1) * 5 + 3 - 1 = 7, the eighth row. The
    // units must be 1 to 5, since only the final index is checked: 16 would give 5, which is the
    // row of 21. An index outside the table, as for 36, throws std::out_of_range.
    return fiches.at((numExo / 10 - 1) * exercicesParNiveau + numExo % 10 - 1);
}

std::string deviseDuNiveau(int niveau) {
    // The array takes its length from the list, not from nbNiveaux, so a new level needs a motto
    // here as well.
    constexpr std::array devises{"Je découvre", "Je compte", "Je calcule"};
    // Level 2 reads index 1, "Je compte"; 0 or 4 throws. The caller receives a string of its own,
    // built from the literal.
    return devises.at(niveau - 1);
}

} // namespace pof
