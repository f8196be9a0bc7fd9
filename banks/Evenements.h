#pragma once

#include "banks/Evenement.h"
#include "common/Palette.h"

// The words in which the banks state their events.
namespace pof {

// Numbers. An outcome without a number realises none of these.

Evenement leNombre(int valeur);
Evenement unDesNombres(int a, int b);
Evenement differentDe(int valeur);
Evenement pair();
Evenement impair();
Evenement plusGrandQue(int borne);
Evenement plusPetitQue(int borne);
Evenement auMoins(int borne);
Evenement auPlus(int borne);
/// The same two in a pupil's words: "4 ou plus", "4 ou moins".
Evenement ouPlus(int borne);
Evenement ouMoins(int borne);
/// Both ends included.
Evenement entre(int min, int max);
Evenement multipleDe(int k);
Evenement nonMultipleDe(int k);
Evenement multipleDesDeux(int a, int b);
Evenement multipleDeLUnOuLAutre(int a, int b);
Evenement multipleDeMaisPasDe(int a, int b);
Evenement divisiblePar(int k);
Evenement nonDivisiblePar(int k);
Evenement diviseurDe(int valeur);
Evenement doubleDe(int valeur);
/// Printed tables differ on where they start and stop: show neither 0 nor a multiple above 10 × k.
Evenement dansLaTableDe(int k);
Evenement horsDeLaTableDe(int k);

// Colours of the palette, on sectors and tokens.

/// "rouge", or "rouges"; "orange" and "marron" never change.
std::string nomCouleur(Color couleur, bool pluriel = false);
Evenement deCouleur(Color couleur);
Evenement uneDesCouleurs(const std::vector<Color>& couleurs);
Evenement pasDeCouleur(Color couleur);
Evenement niCouleurs(Color a, Color b);
/// A colour together with an event on the number.
Evenement couleurEt(Color couleur, const Evenement& nombre);
Evenement couleurOu(Color couleur, const Evenement& nombre);
Evenement horsCouleurEt(Color couleur, const Evenement& nombre);

// Letters. Y is a vowel; points are those printed on the tiles.

Evenement laLettre(char lettre);
Evenement uneDesLettres(char a, char b);
Evenement voyelle();
Evenement consonne();
Evenement voyelleSauf(char lettre);
Evenement consonneSauf(char lettre);
/// The word is written in capitals without accents.
Evenement lettreDuMot(const std::string& mot);
Evenement avantLaLettre(char lettre);
Evenement apresLaLettre(char lettre);
Evenement vaut(int points);
Evenement neVautPas(int points);
Evenement vautLUnOuLAutre(int a, int b);
Evenement vautAuMoins(int points);
Evenement vautAuPlus(int points);
Evenement vautPlusDe(int points);
Evenement vautMoinsDe(int points);

// Cards.

/// "Sept", "Dame", "As"; in the plural "Sept", "Dames", "As".
std::string nomRang(Rang rang, bool pluriel = false);
/// "Cœur", "Carreau"; in the plural "Cœurs", "Carreaux".
std::string nomEnseigne(Enseigne enseigne, bool pluriel = false);
/// "le Sept de Cœur", "l'As de Pique".
Evenement laCarte(CodeCarte carte);
/// "un Roi", "une Dame".
Evenement deRang(Rang rang);
/// "un Roi ou une Dame".
Evenement unDesRangs(Rang a, Rang b);
Evenement carteRouge();
Evenement carteNoire();
Evenement figure();
/// "un Trèfle".
Evenement dEnseigne(Enseigne enseigne);
/// "un Roi rouge", "une Dame noire".
Evenement deRangEtCouleur(Rang rang, bool estRouge);
/// "une carte qui n'est pas un Roi".
Evenement autreCarteQue(const Evenement& cartes);

} // namespace pof
