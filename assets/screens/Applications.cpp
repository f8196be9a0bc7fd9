/*
 * Holds the texts of the app showcase in one fixed table and hands out entries by number. The
 * position in the table is the number, with no other key, so the order of the rows is part of the
 * data: inserting a row in the middle renumbers all those after it. Callers get a reference to the
 * shared entry and cannot modify it through that reference.
 */
#include "assets/screens/Applications.h"

#include <array>

namespace pof {

const FicheAppli& ficheAppli(int id) {
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid between calls. The strings hold UTF-8 or line breaks as written, ready for
    // display. The size comes from nbApplications: too many rows do not compile, but missing ones
    // would silently become entries with empty texts, so change the constant and the rows
    // together.
    static const std::array<FicheAppli, nbApplications> arrayApplications{{
        {"Pile ou Face", "Découvre le hasard et les probabilités.\nC'est l'appli que tu utilises !",
         "pile-ou-face"},
        {"Le boulier", "Fais glisser les boules pour compter en unités, dizaines et centaines.", "boulier"},
        {"Parts de tarte", "Coupe, partage et compare :\nles fractions, c'est du gâteau !", "fractions"},
        {"Lire l'heure", "Place les aiguilles et lis l'heure à la minute près.", "heure"},
        {"La balance", "Trouve la masse de chaque objet en équilibrant les plateaux.", "balance"},
        {"Bien mesurer", "Mesure des longueurs à la règle, puis change d'unité.", "longueurs"},
        {"Les angles", "Aigu, droit ou obtus ?\nCompare et mesure des angles.", "angles"},
        {"Le compas", "Trace des cercles et des rosaces en suivant le modèle.", "compas"},
        {"Symétries", "Complète chaque dessin de l'autre côté de son axe.", "symetries"},
        {"Les solides", "Compte les faces, les arêtes et les sommets des solides.", "solides"},
        {"Les tables", "Révise tes tables de multiplication,\nun peu chaque jour.", "tables"},
        {"Sauts de puce", "Saute de nombre en nombre sur la droite graduée.", "droite-graduee"},
        {"La tirelire", "Compte tes pièces, paie tes achats et rends la monnaie.", "monnaie"},
        {"Diagrammes", "Range des données dans un tableau, puis dessine leur diagramme.", "diagrammes"},
        {"Puzzle carré", "Sept pièces, cent silhouettes :\nsauras-tu les assembler ?", "puzzle-carre"},
        {"Chaud, froid", "Lis le thermomètre et calcule des écarts de température.", "temperatures"},
        {"Verre doseur", "Verse et transvase des litres, des décilitres et des centilitres.", "contenances"},
        {"Quadrillage", "Repère les cases et code ton chemin jusqu'au trésor.", "quadrillage"},
        {"Les doubles", "Doubles et moitiés :\ncalcule de tête avec des dominos.", "doubles"},
        {"Sur cent", "Comprends les pourcentages en coloriant cent carreaux.", "pourcentages"},
        {"Comparer", "Plus petit ou plus grand ?\nRange les nombres dans l'ordre.", "comparer"},
        {"Le sablier", "Calcule des durées en heures, en minutes et en secondes.", "durees"},
        {"Mosaïques", "Couvre tout le sol de polygones, sans laisser un seul trou.", "mosaiques"},
        {"La virgule", "Lis, écris et compare des dixièmes et des centièmes.", "decimaux"},
        {"Quatre\nopérations", "Pose tes opérations et vérifie-les, chiffre après chiffre.", "4-operations"},
        {"Aires et\npérimètres", "Compte les carreaux d'une figure, puis mesure son tour.", "aires"},
        {"Murs de\nnombres", "Chaque brique est la somme\ndes deux briques qui la portent.",
         "murs-de-nombres"},
        {"Chiffres\nromains", "Lis et écris les nombres comme au temps des Romains.", "chiffres-romains"},
    }};
    // Numbers start at 1 and indices at 0: id 2 reads index 1, "Le boulier". An id of 0 or above
    // 28 makes `at` throw std::out_of_range instead of reading outside the table.
    return arrayApplications.at(id - 1);
}

} // namespace pof
