// The frame of an exercise: its title, the quit button and its menu.

#include "assets/Families.h"
#include "assets/kit/Kit.h"
#include "assets/screens/Catalogue.h"
#include "assets/screens/Pictogrammes.h"

namespace pof {
namespace {

using namespace theme;
using kit::Icon;

/// The top bar of some series reaches into the lowest fifth of the box, so that is left empty.
void titreExo(Piece& p, int numExo) {
    // The tens digit is the level and the units digit the rank within it: 23 takes the colour of
    // level 2 and is labelled "2.3".
    const Color couleur = levelColor(numExo / 10);
    p.setBox({0, 0, 700, 100});
    // Added empty before the title so that it lies behind it, then filled once the title's width
    // is known. The text starts at x = 92 and the panel at 12, so a width of 200 gives a panel 304
    // wide, ending 24 beyond the text.
    Piece& carte = p.add();
    TextField& titre = p.addText({}, {92, 10, 600, 64}, bold(33), ficheExercice(numExo).titre).sizeToText();
    kit::panel(carte, {12, 10, titre.width() + 104, 64}, blanc, 20);
    kit::well(carte, {18, 16, 60, 52}, couleur, 15);
    kit::label(carte, std::to_string(numExo / 10) + "." + std::to_string(numExo % 10), {18, 16, 60, 52},
               bold(28, textOn(couleur)));
}

// The box lies to the left of the origin, which is thus its upper right corner. The cross is
// centred on the face that `keycap` returns, not on the button's own box.
void clipExit(Piece& p) {
    p.setBox({-100, 0, 100, 100});
    Piece& bouton = p.add("bt", {-48, 44}).setBox(Rect::centred(72, 72));
    const Rect face = kit::keycap(bouton, Rect::centred(64, 66), rouge, 20);
    kit::icon(bouton, Icon::Cross, face.centre(), 32, blanc);
}

/// One button `bt01`, `bt02`... for each option; frame k shows option k chosen.
void boxChoix(Piece& menu, const std::string& nom, const std::string& legende,
              const std::vector<std::string>& options, Point centre, Color couleur) {
    Piece& box = menu.add(nom, centre);
    kit::label(box, legende, Rect::centred(340, 30, {0, -54}), text(24, softInk));
    const int nombre = static_cast<int>(options.size());
    for (int k = 1; k <= nombre; ++k) {
        // The lambdas below copy the string, not this reference, so they do not depend on
        // `options`, which the callers pass as a temporary.
        const std::string& option = options.at(k - 1);
        // Spreads the buttons evenly about the centre: two options give x = -56 and 56, three give
        // -112, 0 and 112. Dividing by 2.0 keeps the half that integer division would drop.
        Piece& bouton = box.add(numerote("bt0", k), {(k - (nombre + 1) / 2.0) * 112, 0});
        bouton.setBox(Rect::centred(100, 64));
        bouton.onFrames(1, [option](Piece& b) { kit::buttonFace(b, b.box(), blanc, option); });
        bouton.onFrames(2, [=](Piece& b) { kit::buttonFace(b, b.box(), couleur, option, Icon::Tick); });
    }
    kit::chosenOnFrames(box, "bt0", nombre);
}

// Takes the place of the choice boxes for exercise 22. `val` is created without text.
void dernierResultat(Piece& p) {
    kit::well(p, Rect::centred(440, 76, {0, 84}));
    kit::label(p, "Ton dernier résultat :", {-200, 46, 270, 76}, text(26).right());
    p.addText("val", {80, 46, 120, 76}, bold(36, deep(orange)));
}

void activiteGuidee(Piece& p) {
    kit::well(p, Rect::centred(720, 76, {0, 84}));
    kit::label(p, "Ici, pas de note : tu peux réessayer autant que tu veux.", Rect::centred(690, 76, {0, 84}),
               text(24, softInk));
}

// Draws the part common to the menus, then ends with one of three lower sections according to the
// exercise: last result, guided activity or choice boxes.
void menuExo(Piece& p, int numExo) {
    const Color couleur = levelColor(numExo / 10);
    p.setBox(Rect::centred(880, 540));
    kit::panel(p, p.box(), blanc, 30);
    kit::well(p, {-416, -246, 236, 244}, couleur.lighter(0.86), 22);
    pictogramme(p, numExo, {-298, -124}, 180);
    const FicheExercice& fiche = ficheExercice(numExo);
    TextField& presentation = kit::label(p, fiche.presentation, {-152, 0, 568, 130}, text(26).left().top());
    TextField& consigne =
        kit::label(p, fiche.consigne, {-152, 0, 568, 100}, bold(26, deep(couleur)).left().top());
    // Centres the two texts as one block on y = -124, the centre of the pictogram, using their
    // measured heights. With heights of 60 and 30 the block is 60 + 16 + 30 = 106 high, so it
    // starts at -177 and the second text at -101.
    const double decalage = presentation.textBox().h + 16;
    presentation.setY(-124 - (decalage + consigne.textBox().h) / 2);
    consigne.setY(presentation.y() + decalage);
    kit::button(p, "btValider", Rect::centred(320, 80, {0, 204}), couleur, "Commencer", Icon::Play);

    if (numExo == 22)
        return dernierResultat(p);
    if (numExo == 24 || numExo == 34 || numExo == 35)
        return activiteGuidee(p);
    // With a difficulty to choose, the two boxes sit at x = -200 and 200; otherwise the number of
    // questions stands alone in the middle. Exercise 23 has two difficulties, 32 and 33 have
    // three.
    const bool aDesNiveaux = numExo == 23 || numExo == 32 || numExo == 33;
    boxChoix(p, "boxQuestions", "Nombre de questions", {"5", "10"}, {aDesNiveaux ? -200.0 : 0, 98}, bleu);
    if (numExo == 23)
        boxChoix(p, "boxNiveaux", "Difficulté", {"1", "2"}, {200, 98}, bleu);
    else if (aDesNiveaux)
        boxChoix(p, "boxNiveaux", "Difficulté", {"1", "2", "3"}, {200, 98}, bleu);
}

} // namespace

// Numbers are 10 * niveau + rank, so a rank must stay below 10 for the digits to be split again.
// An exercise added here also needs an entry in `pictogramme`, whose lookup throws for an unknown
// number.
void addMenusExo(Assets& assets) {
    assets.add("ClipExit", clipExit);
    for (int niveau = 1; niveau <= nbNiveaux; ++niveau) {
        for (int numExo = 10 * niveau + 1; numExo <= 10 * niveau + exercicesParNiveau; ++numExo) {
            assets.add(numerote("Titre", numExo), [numExo](Piece& p) { titreExo(p, numExo); });
            if (numExo != 12) // It has a menu of its own.
                assets.add(numerote("Menu", numExo), [numExo](Piece& p) { menuExo(p, numExo); });
        }
    }
}

} // namespace pof
