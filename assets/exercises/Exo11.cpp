#include "assets/Families.h"
#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;

/// The chosen button comes to rest on the lower edge, which is why the text stands high in the card.
void exo11(Piece& p) {
    p.setBox(Rect::centred(770, 200));
    kit::panel(p, p.box());
    kit::well(p, Rect::centred(470, 40, {0, -68}), vert.lighter(0.8), 20);
    kit::label(p, "Est-ce une expérience aléatoire ?", Rect::centred(450, 40, {0, -68}),
               bold(24, deep(vert)));
    p.addText("val", {-357.5, -35, 715, 84}, text(28).top());
}

/// Frame 1 at rest, 2 right, 3 wrong.
void boutonReponse(Piece& p, const std::string& mot, Color couleur) {
    p.setBox(Rect::centred(210, 120));
    const Rect touche = Rect::centred(206, 92);
    p.onFrames(1, [=](Piece& b) { kit::buttonFace(b, touche, couleur, mot); });
    p.onFrames(2, [=](Piece& b) { kit::buttonFace(b, touche, vert, mot, kit::Icon::Tick); });
    p.onFrames(3, [=](Piece& b) { kit::buttonFace(b, touche, rouge, mot, kit::Icon::Cross); });
}

void correc11(Piece& p) {
    p.setBox(Rect::centred(900, 135));
    p.onFrames(1, [](Piece& c) { kit::bravoCard(c, Rect::centred(560, 135)); });
    p.onFrames(2, [](Piece& c) { c.addText("val", kit::correctionCard(c, c.box(), false), text(25)); });
}

} // namespace

void addExo11(Assets& assets) {
    assets.add("Exo11", exo11);
    assets.add("Bt11Oui", [](Piece& p) { boutonReponse(p, "Oui", bleu); });
    assets.add("Bt11Non", [](Piece& p) { boutonReponse(p, "Non", jaune); });
    assets.add("Correc11", correc11);
}

} // namespace pof
