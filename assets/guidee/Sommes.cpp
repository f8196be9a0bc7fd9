/*
 * Draws the boards for the sum of two dice: a grid of sums with dice as headings, a table of
 * counts and percentages, and a bar chart. `cellule` is the one source of the grid's geometry, in
 * the units of the child `tab`; `entoureSomme` draws in the page's units and so has to add
 * `origineTable`. The cells, marks, cursor and highlight are created here under fixed names, with
 * the marks empty and the cursor and highlight hidden, ready to be changed by name.
 * `casesParSomme` and `diagramme` agree that index 0 stands for the sum 2.
 */
#include "assets/guidee/Sommes.h"

#include "assets/devices/Des.h"
#include "assets/kit/Motifs.h"

#include <algorithm>

namespace pof::page {
namespace {

using namespace theme;

constexpr Point origineTable{-221, -305};
// On the page the grid runs from -421 to -21 across and from -447 to -47 down. The wider margins
// on the left and at the top of `gauche` hold the two legends.
constexpr Rect grille{-200, -142, 400, 400};

/// In the table's units. Row 0 and column 0 hold the dice.
Rect cellule(int nbFaces, int ligne, int colonne) {
    // The extra row and column are the headings: 4 faces give cells of 400 / 5 = 80, and 6 faces
    // cells of 400 / 7, about 57.
    const double cote = grille.w / (nbFaces + 1);
    return {grille.x + colonne * cote, grille.y + ligne * cote, cote, cote};
}

void enteteDe(Piece& tab, const Rect& place, int nbFaces, int valeur, Color couleur) {
    // The triangle is centred on its number and reaches twice as far up as down. In a cell of 80
    // its radius is 31.2, so its middle lies 7.8 above that centre; the shift of 7 brings it back
    // to about the middle of the cell.
    if (nbFaces == 4)
        faceTetraedre(tab, place.centre() + Point{0, 7}, 0.78 * place.w, valeur);
    else
        motif::dieFace(tab, place.centre(), 0.8 * place.w, valeur, couleur);
}

void entetes(Piece& tab, int nbFaces) {
    for (int valeur = 1; valeur <= nbFaces; ++valeur) {
        enteteDe(tab, cellule(nbFaces, valeur, 0), nbFaces, valeur, couleurDe1);
        enteteDe(tab, cellule(nbFaces, 0, valeur), nbFaces, valeur, couleurDe2);
    }
    const Rect coin = cellule(nbFaces, 0, 0);
    kit::icon(tab, kit::Icon::Plus, coin.centre(), 24, blanc);
    // Half a cell is added to get the middle of the sums alone, without the headings. With 4 faces
    // they run from -120 to 200 across, and the middle is 40.
    const Point milieu = grille.centre() + Point{coin.w, coin.h} * 0.5;
    const Rect legende = Rect::centred(300, 30);
    kit::label(tab.add({}, {grille.x - 22, milieu.y}).setRotation(-90), "Premier dé", legende,
               bold(22, blanc));
    kit::label(tab, "Second dé", legende.moved({milieu.x, grille.y - 22}), bold(22, blanc));
}

void caseDeLaTable(Piece& tab, int nbFaces, int ligne, int colonne) {
    const Rect place = cellule(nbFaces, ligne, colonne);
    // Row 3, column 4 gives 34, hence `a34`, which shows 7, and `m34`. The numbers stay distinct
    // because a row or column has a single digit.
    const int numero = 10 * ligne + colonne;
    tab.addText(numerote("a", numero), place, bold(0.5 * place.h, blanc), std::to_string(ligne + colonne));
    // Frame 1 of the mark gets no drawing, so a cell has no verdict until the frame is changed.
    Piece& marque = tab.add(numerote("m", numero), {place.right() - 8, place.y + 8});
    marque.onFrames(2, [](Piece& m) { kit::verdictBadge(m, {}, 18, true); });
    marque.onFrames(3, [](Piece& m) { kit::verdictBadge(m, {}, 18, false); });
}

} // namespace

void faceTetraedre(Piece& p, Point centre, double cote, int valeur, double angle) {
    const double rayon = 0.5 * cote;
    const Path triangle =
        polygon({Point::polar(rayon, 0), Point::polar(rayon, 120), Point::polar(rayon, 240)})
            .placed(centre, 1, angle);
    // The dark stroke is the wider one, and the lighter stroke and the fill cover its middle. What
    // remains is a rim of (0.12 - 0.085) / 2 = 0.0175 of `cote`.
    p.stroke(triangle, couleurTetraedre.darker(0.3), 0.12 * cote)
        .stroke(triangle, couleurTetraedre, 0.085 * cote)
        .fill(triangle, couleurTetraedre);
    // `angle` turned only the triangle, so the number stays upright on a face that points down.
    kit::label(p, std::to_string(valeur), Rect::centred(cote / 2, cote / 2, centre),
               bold(0.42 * cote, night));
}

void tableDesSommes(Piece& p, int nbFaces) {
    kit::board(p, gauche, 16);
    Piece& tab = p.add("tab", origineTable);
    Path cases;
    for (int ligne = 1; ligne <= nbFaces; ++ligne)
        for (int colonne = 1; colonne <= nbFaces; ++colonne)
            cases.add(rectangle(cellule(nbFaces, ligne, colonne).grown(-2.5), 8));
    // Darker than the board, so that even the brown and the grey-blue of idle cells read.
    tab.fill(cases, night.darker(0.7)).stroke(cases, softInk, 1.5);
    entetes(tab, nbFaces);
    const Size cote = cellule(nbFaces, 0, 0).size();
    // Drawn from its own top left corner, so that giving it the x and y of a `cellule` puts it
    // round that cell. It is added before the sums and the marks, and has the same inset as the
    // cells.
    tab.add("curseur").setVisible(false).stroke(rectangle(Rect{0, 0, cote.w, cote.h}.grown(-2.5), 8), bleu,
                                                4);
    for (int ligne = 1; ligne <= nbFaces; ++ligne)
        for (int colonne = 1; colonne <= nbFaces; ++colonne)
            caseDeLaTable(tab, nbFaces, ligne, colonne);
}

void entoureSomme(Piece& p, int nbFaces, int somme, Color couleur) {
    // The bounds keep both the row and the column, `somme - ligne`, between 1 and `nbFaces`. With
    // 6 faces, the sum 9 goes from row 3 to row 6, so 4 cells. A sum that the table does not hold
    // gives an empty range and draws nothing.
    for (int ligne = std::max(1, somme - nbFaces); ligne <= std::min(nbFaces, somme - 1); ++ligne)
        p.stroke(rectangle(cellule(nbFaces, ligne, somme - ligne).moved(origineTable).grown(-3), 8), couleur,
                 4);
}

void tableARemplir(Piece& p, int nbFaces, const std::string& exemple, int nbCases, const std::string& bilan) {
    tableDesSommes(p, nbFaces);
    enonce(p, "Touche une case, puis écris\nla somme des deux dés.\nComplète au moins " +
                  std::to_string(nbCases) + " cases vides.");
    kit::well(p, {60, -394, 382, 76}, blanc);
    kit::label(p, "Un exemple est déjà écrit :", {60, -390, 382, 32}, text(21, softInk));
    kit::label(p, exemple, {60, -360, 382, 36}, bold(28, deep(orange)));
    p.addText("sortie", message.moved({0, -6}), bold(20));
    // The empty title makes `lecon` leave `val` blank and give it more height, for a text written
    // later.
    lecon(p, {.texte = bilan, .titre = ""});
}

void tableDesFrequences(Piece& p) {
    constexpr double pas = 37;
    constexpr Rect premiere{-226, -101, 452, pas};
    // Takes columns 0 to 2; `at` throws beyond that, since each column also reads the next border.
    const auto colonne = [](const Rect& ligne, int numero) {
        constexpr std::array bords{0.0, 116.0, 250.0, 452.0};
        return Rect{ligne.x + bords.at(numero), ligne.y, bords.at(numero + 1) - bords.at(numero), ligne.h};
    };
    kit::board(p, gauche, 16);
    Piece& tab = p.add("tab", {gauche.centre().x, -345});
    // Each line lies on top of its row. The white one, at row 0, parts the titles from the values.
    for (int rang = 0; rang <= 10; ++rang) {
        const double y = premiere.y + rang * pas;
        tab.stroke(line({premiere.x, y}, {premiere.right(), y}), rang == 0 ? blanc : softInk, 1.5);
    }
    const Rect valeurs = colonne(premiere, 1).united(colonne(premiere, 2));
    // Black, the one ground on which the blue of the highlighted cells reads; its rim shows the row.
    Piece& surligne = tab.add("surligne").setVisible(false);
    kit::well(surligne, valeurs.grown(-3), 0x000000, 8);
    surligne.stroke(rectangle(valeurs.grown(-3), 8), bleu, 2.5);
    int numero = 0;
    for (const char* titre : {"Somme", "Effectif", "Fréquence (%)"})
        kit::label(tab, titre, colonne(premiere.moved({0, -44}), numero++), bold(22, jaune));
    for (int rang = 0; rang <= 10; ++rang) {
        const Rect ligne = premiere.moved({0, rang * pas});
        kit::label(tab, std::to_string(rang + 2), colonne(ligne, 0), bold(24, jaune));
        tab.addText(numerote("ef", rang), colonne(ligne, 1), bold(24, blanc), "0");
        tab.addText(numerote("f", rang), colonne(ligne, 2), bold(24, blanc), "0");
    }
}

void diagramme(Piece& p, const std::string& titre, const std::vector<int>& effectifs, Color couleur) {
    constexpr Rect zone{-456, -400, 450, 296};
    const double pas = zone.w / static_cast<double>(effectifs.size());
    // The list needs at least one count, and the largest must be above 0, as it divides the
    // heights.
    const int plusGrand = std::ranges::max(effectifs);
    kit::well(p, gauche);
    kit::label(p, titre, {zone.x, -492, zone.w, 56}, bold(22));
    kit::label(p, "Somme des deux dés", {zone.x, -66, zone.w, 30}, text(21, softInk));
    int rang = 0;
    for (const int effectif : effectifs) {
        // The product with `zone.h` comes first and makes the division a real one; `effectif /
        // plusGrand` alone would drop its fraction. A count of 3 with a largest of 6 gives 296 * 3
        // / 6 = 148.
        const double x = zone.x + rang * pas, hauteur = zone.h * effectif / plusGrand;
        p.fill(rectangle({x + 0.1 * pas, zone.bottom() - hauteur, 0.8 * pas, hauteur}, 5), couleur);
        kit::label(p, std::to_string(effectif), {x, zone.bottom() - hauteur - 28, pas, 26}, text(20));
        kit::label(p, std::to_string(rang++ + 2), {x, zone.bottom() + 4, pas, 32}, bold(24));
    }
    // Drawn last, over the rounded feet of the bars.
    p.stroke(line({zone.x, zone.bottom()}, {zone.right(), zone.bottom()}), ink, 3);
}

std::vector<int> casesParSomme(int nbFaces) {
    std::vector<int> cases;
    // The count rises by 1 up to the sum `nbFaces + 1`, then falls again. With 4 faces the list is
    // 1, 2, 3, 4, 3, 2, 1.
    for (int somme = 2; somme <= 2 * nbFaces; ++somme)
        cases.push_back(nbFaces - std::abs(somme - nbFaces - 1));
    return cases;
}

} // namespace pof::page
