// The boxes that open over a veil.

#include "assets/Families.h"
#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;
using kit::Icon;

void dialogue(Piece& p, Size taille, Color couleur, const std::string& titre, const std::string& message) {
    p.setBox(Rect::centred(taille.w, taille.h)).setSolid();
    kit::panel(p, p.box(), blanc, 28);
    const double haut = p.box().y;
    p.fill(disc({0, haut + 54}, 32), couleur);
    kit::icon(p, Icon::Warning, {0, haut + 54}, 36, textOn(couleur));
    kit::label(p, titre, {p.box().x + 20, haut + 94, taille.w - 40, 46}, bold(31));
    kit::label(p, message, {p.box().x + 20, haut + 140, taille.w - 40, taille.h - 246}, text(23, softInk));
}

void confirmQuit(Piece& p) {
    dialogue(p, {600, 300}, jaune, "Veux-tu vraiment quitter ?",
             "Tu devras reprendre l'exercice depuis le début.");
    kit::button(p, "btQuitter", Rect::centred(240, 66, {-132, 92}), blanc, "Quitter", Icon::Home);
    kit::button(p, "btContinuer", Rect::centred(240, 66, {132, 92}), vert, "Continuer", Icon::Play);
}

void alertFile(Piece& p) {
    dialogue(
        p, {660, 340}, orange, "Impossible de lire les questions",
        "Le fichier de cet exercice est absent ou abîmé.\nPréviens un adulte et choisis un autre exercice.");
    kit::button(p, "btOK", Rect::centred(200, 66, {0, 112}), vert, "OK");
}

} // namespace

void addDialogues(Assets& assets) {
    assets.add("ConfirmQuit", confirmQuit);
    assets.add("AlertFile", alertFile);
}

} // namespace pof
