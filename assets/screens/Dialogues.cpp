// The boxes that open over a veil.

#include "assets/Families.h"
#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;
using kit::Icon;

/// The card, with its warning sign over where the words go.
void fondDialogue(Piece& p, Size taille, Color couleur) {
    p.setBox(Rect::centred(taille.w, taille.h)).setSolid();
    kit::panel(p, p.box(), blanc, 28);
    const double haut = p.box().y;
    p.fill(disc({0, haut + 54}, 32), couleur);
    kit::icon(p, Icon::Warning, {0, haut + 54}, 36, textOn(couleur));
}

void motsDialogue(Piece& p, const std::string& titre, const std::string& message) {
    const Rect box = p.box();
    kit::label(p, titre, {box.x + 20, box.y + 94, box.w - 40, 46}, bold(31));
    kit::label(p, message, {box.x + 20, box.y + 140, box.w - 40, box.h - 246}, text(23, softInk));
}

void confirmQuit(Piece& p) {
    fondDialogue(p, {600, 300}, jaune);
    motsDialogue(p, "Veux-tu vraiment quitter ?", "Tu devras reprendre l'exercice depuis le début.");
    kit::button(p, "btQuitter", Rect::centred(240, 66, {-132, 92}), blanc, "Quitter", Icon::Home);
    kit::button(p, "btContinuer", Rect::centred(240, 66, {132, 92}), vert, "Continuer", Icon::Play);
}

/// Frame 1: the question file cannot be read. Frame 2: it can, but holds too few questions for the series.
void alertFile(Piece& p) {
    fondDialogue(p, {660, 340}, orange);
    p.onFrames(1, [](Piece& q) {
        motsDialogue(q, "Impossible de lire les questions",
                     "Le fichier de cet exercice est absent ou abîmé.\n"
                     "Préviens un adulte et choisis un autre exercice.");
    });
    p.onFrames(2, [](Piece& q) {
        motsDialogue(q, "Pas assez de questions",
                     "Le fichier de cet exercice a trop peu de questions utilisables pour cette série.\n"
                     "Préviens un adulte et choisis un autre exercice.");
    });
    kit::button(p, "btOK", Rect::centred(200, 66, {0, 112}), vert, "OK");
}

} // namespace

void addDialogues(Assets& assets) {
    assets.add("ConfirmQuit", confirmQuit);
    assets.add("AlertFile", alertFile);
}

} // namespace pof
