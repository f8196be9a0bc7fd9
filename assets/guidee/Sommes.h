#pragma once

#include "assets/guidee/Page.h"

// The pictures of the two activities on the sum of two dice. A die has 4 or 6 faces.
namespace pof::page {

/// A face of the four-sided die, seen flat and centred on its number. Turned by 180, it points down.
void faceTetraedre(Piece& p, Point centre, double cote, int valeur, double angle = 0);

/// The left column with the table of sums `tab`. The cell `a<row><column>` is a text alone and shows its
/// sum; the mark `m<row><column>` is a tick on frame 2 and a cross on frame 3; `curseur` is hidden.
void tableDesSommes(Piece& p, int nbFaces);
/// Rings, in the page's units, the cells of that table that hold this sum.
void entoureSomme(Piece& p, int nbFaces, int somme, Color couleur);
/// The page on which the pupil fills in at least `nbCases` cells of that table.
void tableARemplir(Piece& p, int nbFaces, const std::string& exemple, int nbCases, const std::string& bilan);

/// The left column with the frequency table `tab`: `ef0` and `f0` are the count and the percentage of the
/// sum 2. The band `surligne`, hidden, lies behind the first row.
void tableDesFrequences(Piece& p);

/// The left column with one bar for each sum from 2 up.
void diagramme(Piece& p, const std::string& titre, const std::vector<int>& effectifs, Color couleur);
/// How many cells of the table of sums hold each sum from 2 up.
std::vector<int> casesParSomme(int nbFaces);

} // namespace pof::page
