// The eleven keypads. Each has its origin in the middle of its bottom edge.

#include "assets/Families.h"
#include "assets/guidee/Page.h"
#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;

constexpr double ecart = 8;

/// A key whose upper face `fond` can be tinted on its own.
Piece& touche(Piece& p, const std::string& nom, const Rect& place, Color couleur) {
    Piece& t = p.add(nom, place.centre()).setBox(Rect::centred(place.w, place.h));
    const Rect face = kit::keycap(t, t.box(), couleur, 14).grown(-1.5);
    t.add("fond").setBox(face).fill(rectangle(face, 12.5), couleur);
    return t;
}

void toucheCaractere(Piece& p, const std::string& nom, const Rect& place, const std::string& caractere) {
    Piece& t = touche(p, nom, place, blanc);
    t.addText("val", t["fond"].box(), bold(0.58 * place.h), caractere);
}

void toucheEffacer(Piece& p, const Rect& place) {
    Piece& t = touche(p, "tDelete", place, orange);
    const Point centre = t["fond"].box().centre();
    t.stroke(outline("M-21 0 L-9 -13 L19 -13 L19 13 L-9 13 Z").placed(centre), night, 3.5);
    kit::icon(t, kit::Icon::Cross, centre + Point{4, 0}, 16, night);
}

void toucheValider(Piece& p, const Rect& place) {
    Piece& t = touche(p, "tValide", place, vert);
    kit::buttonContent(t, t["fond"].box(), vert, "Valider", kit::Icon::Tick);
}

/// The rows of digits, then one row of commands.
struct Pave {
    Rect place;
    int colonnes;

    int rangs() const { return 10 / colonnes + 1; }
    Rect cellule(int rang, int colonne, int largeur = 1) const {
        const Size pas{(place.w + ecart) / colonnes, (place.h + ecart) / rangs()};
        return {place.x + colonne * pas.w, place.y + rang * pas.h, largeur * pas.w - ecart, pas.h - ecart};
    }
    Rect commande(int colonne, int largeur) const { return cellule(rangs() - 1, colonne, largeur); }
};

/// Delete takes two columns, or leaves one of them to the comma on frame 2.
void touches(Piece& p, const Pave& pave) {
    for (int chiffre = 0; chiffre <= 9; ++chiffre)
        toucheCaractere(p, numerote("t", chiffre),
                        pave.cellule(chiffre / pave.colonnes, chiffre % pave.colonnes),
                        std::to_string(chiffre));
    const int debut = (pave.colonnes - 4) / 2;
    p.onFrames({1, 3}, [=](Piece& c) { toucheEffacer(c, pave.commande(debut, 2)); });
    p.onFrames(2, [=](Piece& c) {
        toucheCaractere(c, "tVirgule", pave.commande(debut, 1), ",");
        toucheEffacer(c, pave.commande(debut + 1, 1));
    });
    toucheValider(p, pave.commande(debut + 2, pave.colonnes - 2 * debut - 2));
}

/// The back shows, on its frame 2, that the keys go to this field. It is dark, for the greys of the fields
/// and the green and red of a judged answer all read on it.
void champ(Piece& p, int numero, const Rect& place) {
    Piece& fond = p.add(numerote("fond", numero)).setBox(place);
    fond.fill(rectangle(place, 12), night).stroke(rectangle(place, 12), rule.darker(0.15), 2);
    fond.onFrames(2, [place](Piece& f) { f.stroke(rectangle(place, 12), deep(bleu), 4); });
    p.addText(numerote("val", numero), place, bold(0.68 * place.h, blanc), "...");
}

void champsFraction(Piece& p, Point centre, Size taille) {
    const Point demiBarre{taille.w / 2 + 6, 0};
    p.stroke(line(centre - demiBarre, centre + demiBarre), ink, 3.5);
    const Point decalage{0, taille.h / 2 + 8};
    champ(p, 1, Rect::centred(taille.w, taille.h, centre - decalage));
    champ(p, 2, Rect::centred(taille.w, taille.h, centre + decalage));
}

/// What makes one keypad differ from another.
struct Modele {
    Size taille;
    Piece::Builder decor; ///< The cards, the fields and the words around them.
    Pave pave;
    Rect sortie; ///< Empty for a keypad that has keys only.
    Rect masque;
};

void clavier(Piece& p, const Modele& modele) {
    p.setBox({-modele.taille.w / 2, -modele.taille.h, modele.taille.w, modele.taille.h});
    if (modele.decor)
        modele.decor(p);
    touches(p, modele.pave);
    if (modele.sortie.empty())
        return;
    p.addText("sortie", modele.sortie, bold(20, deep(rouge)));
    p.add("masque").setBox(modele.masque);
}

/// The ground of a message. Where the message takes the place of a line of help, that line is `aide`.
void fondSortie(Piece& p, const Rect& place) {
    Piece& fond = p.add("fondSortie").setVisible(false);
    fond.fill(rectangle(place, 16), rouge.lighter(0.9)).stroke(rectangle(place, 16), rouge, 2);
}

/// The answer has a card of its own, above the one that a correction replaces.
Modele modeleChances() {
    static constexpr Rect sortie{-450, -194, 900, 38};
    const auto decor = [](Piece& p) {
        kit::panel(p, {-290, -294, 580, 78});
        kit::panel(p, {-470, -202, 940, 196});
        kit::label(p, "Il y a", {-280, -294, 106, 78}, bold(30).right());
        champ(p, 1, Rect::centred(96, 60, {-110, -255}));
        kit::label(p, "chance(s) sur", {-56, -294, 212, 78}, bold(30));
        champ(p, 2, Rect::centred(96, 60, {210, -255}));
        kit::label(p, "Touche un cadre, puis tape un nombre.", sortie, text(20, softInk)).setName("aide");
        fondSortie(p, sortie);
    };
    return {{960, 322}, decor, {{-450, -148, 900, 130}, 10}, sortie, {-320, -310, 640, 106}};
}

void choixDeNotation(Piece& p) {
    int numero = 0;
    for (const char* nom : {"Ecriture fractionnaire", "Ecriture décimale", "Pourcentage"}) {
        ++numero;
        const double y = -278 + 75 * numero;
        kit::well(p, Rect::centred(330, 67, {-291, y}));
        Piece& box = kit::tickBox(p, numerote("c", numero), {-426, y}, {324, 67}, 24);
        box["fond"].setTint(bleu.lighter(0.3));
        box.field("val").setText(nom);
    }
}

/// The answer is in the middle, and is narrow enough to stay in the window when the keypad slides aside.
/// A message has a line of its own above the three cards, which keep their headings, with some room above it.
Modele modeleNotations() {
    static constexpr Rect gauche{-470, -294, 358, 288}, milieu{-92, -294, 184, 288},
        droite{112, -294, 358, 288};
    static constexpr Rect sortie{-456, -348, 912, 42};
    static constexpr auto enTete = [](const Rect& carte) {
        return Rect{carte.x + 14, -285, carte.w - 28, 40};
    };
    static constexpr auto aide = [](const char* texte) {
        return [texte](Piece& p) { kit::label(p, texte, enTete(droite), text(20, softInk)); };
    };
    const auto decor = [](Piece& p) {
        for (const Rect& carte : {gauche, milieu, droite})
            kit::panel(p, carte);
        kit::label(p, "Choisis une écriture.", enTete(gauche), text(20, softInk));
        kit::label(p, "Probabilité", enTete(milieu), bold(24));
        choixDeNotation(p);
        p.onFrames(1, aide("Touche un cadre, puis les chiffres."));
        p.onFrames({2, 3}, aide("Tape ta réponse."));
        p.onFrames(1, [](Piece& c) { champsFraction(c, {0, -130}, {120, 68}); });
        p.onFrames(2, [](Piece& c) { champ(c, 1, Rect::centred(156, 68, {0, -130})); });
        p.onFrames(3, [](Piece& c) {
            champ(c, 1, Rect::centred(108, 68, {-24, -130}));
            kit::label(c, "%", {34, -164, 46, 68}, bold(40));
        });
        fondSortie(p, sortie);
    };
    return {{960, 358}, decor, {{126, -236, 330, 217}, 5}, sortie, {-104, -310, 208, 324}};
}

/// A guided page draws the ground and the question; its keypad lies over it, in the same units.
Modele modeleGuide(const Piece::Builder& champs) {
    const auto decor = [champs](Piece& p) {
        champs(p);
        fondSortie(p, page::message);
    };
    return {page::taille, decor, {page::touches, 5}, page::message, page::question};
}

Modele touchesSeules() {
    return {.taille = page::taille, .pave = {page::touches, 5}};
}

Modele unChamp(const std::string& unite) {
    return modeleGuide([unite](Piece& p) {
        const Rect place = Rect::centred(96, 60, page::reponse - Point{unite.empty() ? 0 : 44.0, 0});
        champ(p, 1, place);
        kit::label(p, unite, {place.right() + 14, place.y, 120, place.h}, bold(26).left());
    });
}

void aideDesChamps(Piece& p) {
    page::aide(p, "Touche le cadre où tu veux écrire.", page::message);
}

Modele deuxChamps() {
    return modeleGuide([](Piece& p) {
        aideDesChamps(p);
        for (const int numero : {1, 2}) {
            const Rect ligne = page::demiQuestion(numero);
            champ(p, numero, Rect::centred(84, 60, {ligne.right() + 52, ligne.centre().y}));
        }
    });
}

Modele fraction() {
    return modeleGuide([](Piece& p) {
        aideDesChamps(p);
        const Point centre = page::reponse + Point{84, 0};
        kit::label(p, "Probabilité =", {centre.x - 270, centre.y - 25, 204, 50}, bold(26).right());
        champsFraction(p, centre, {88, 46});
    });
}

} // namespace

void addClaviers(Assets& assets) {
    const std::map<int, Modele> modeles{
        {1, modeleNotations()}, {2, deuxChamps()},     {3, unChamp("")},      {4, touchesSeules()},
        {5, deuxChamps()},      {6, unChamp("cases")}, {7, fraction()},       {8, unChamp("issues")},
        {9, unChamp("issues")}, {10, fraction()},      {23, modeleChances()},
    };
    for (const auto& [numero, modele] : modeles)
        assets.add("Clavier" + deuxChiffres(numero), [modele = modele](Piece& p) { clavier(p, modele); });
}

} // namespace pof
