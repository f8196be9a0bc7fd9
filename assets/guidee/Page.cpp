/*
 * Builds the clip of a guided activity: a white card with a progress bar, one page on each frame,
 * then a closing page with a score and what was learnt. `activite` assembles it, and calls each
 * page's own `dessin` between the heading and the next button. The other public functions are
 * parts for the right column, the lesson label, select boxes, and labels to drag with their slots.
 * They keep no state between calls: what they leave behind is named children and numbered frames,
 * so a changed name or frame order also changes what other code has to look up.
 */
#include "assets/guidee/Page.h"

namespace pof::page {
namespace {

using namespace theme;
using kit::Icon;

constexpr Rect carte{-490, -636, 980, 626};

/// The least height over which a label can be grabbed.
constexpr double prise = 44;

/// Frame n shows n - 1 steps done.
void progression(Piece& p, int nbEtapes, Color couleur) {
    constexpr double pas = 32;
    // The last disc stays at x = 456 whatever the number of steps. With 5 steps the bar starts at
    // 456 - 4 * 32 = 328, so more steps make it grow to the left.
    Piece& barre = p.add("progression", {456 - (nbEtapes - 1) * pas, -602});
    for (int faites = 0; faites <= nbEtapes; ++faites)
        barre.onFrames(faites + 1, [=](Piece& b) {
            b.stroke(line({}, {(nbEtapes - 1) * pas, 0}), rule, 4);
            for (int etape = 0; etape < nbEtapes; ++etape) {
                const Point centre{etape * pas, 0};
                b.fill(disc(centre, etape < faites ? 13 : 10), etape < faites ? couleur : rule);
                if (etape < faites)
                    kit::icon(b, Icon::Tick, centre, 14, blanc);
                else
                    b.fill(disc(centre, 6.5), blanc);
            }
        });
}

void entete(Piece& p, const Page& page, Color couleur) {
    kit::label(p, page.titre, {-470, -624, 600, 44}, bold(29, deep(couleur)).left());
    kit::label(p, page.consigne, {-470, -578, 942, 68}, text(23).left());
}

/// Paragraphs one under the other, centred together in `place`. `puce` draws each one's bullet.
void liste(Piece& p, const std::vector<std::string>& points, const Rect& place,
           const std::function<void(Piece&, Point)>& puce) {
    constexpr double retrait = 40, interligne = 18;
    Piece& bloc = p.add();
    double y = 0;
    for (const std::string& point : points) {
        puce(bloc, {place.x + 14, y + 14});
        const Rect zone{place.x + retrait, y, place.w - retrait, place.h};
        // The measured height of the text decides where the next paragraph starts; `place.h` is
        // only the room offered to each one.
        y += kit::label(bloc, point, zone, text(22).left().top()).textBox().h + interligne;
    }
    // The gap after the last paragraph is taken off before centring. Heights of 50 and 30 give y =
    // 50 + 18 + 30 + 18 = 116, so the block is 98 high and starts 49 above the middle. Only y is
    // moved, so the x values above stay in the units of `place`.
    bloc.setY(place.centre().y - (y - interligne) / 2);
}

void pageDeFin(Piece& p, const std::vector<std::string>& acquis, Color couleur) {
    // `entete` reads only the title and the instruction, so this temporary page can carry an empty
    // `dessin`.
    entete(p, {"Activité terminée", "Tu as franchi toutes les étapes. Félicitations !", {}}, couleur);
    kit::well(p, gauche, couleur.lighter(0.88));
    const double x = gauche.centre().x;
    p.fill(disc({x, -330}, 132), couleur).fill(disc({x, -330}, 120), blanc);
    p.addText("scoreT", Rect::centred(226, 90, {x, -330}), bold(68, deep(couleur)));
    // Only the gold stars shrink below: they are children of the row, while the grey ones are
    // drawn on the row itself and keep their size.
    Piece& etoiles = kit::stars(p, "fiveStars", {x, -116}, 5, 47, 54).setScale(1.5);
    for (int rang = 1; rang <= 5; ++rang)
        etoiles[numerote("s", rang)].setScale(0.3);

    kit::well(p, droite);
    kit::label(p, "Maintenant, tu sais :", {50, -488, 400, 48}, bold(26).left());
    liste(p, acquis, {50, -440, 404, 310},
          [](Piece& bloc, Point centre) { kit::verdictBadge(bloc, centre, 28, true); });
    kit::button(p, "btQuitter", bouton, couleur, "Quitter", Icon::Home);
}

/// Right-aligned on `fin`. Returns its left end.
double egalite(Piece& p, const std::vector<Fraction>& fractions, Point fin) {
    constexpr double pas = 70, largeur = 40;
    const TextStyle style = bold(26, deep(vert));
    // Needs at least one fraction, since `size() - 1` is unsigned and would wrap on an empty list;
    // `lecon` tests for that first. Three fractions ending at x = 400 start at 400 - 140 - 40 =
    // 220, with centres at 240, 310 and 380.
    const double debut = fin.x - pas * static_cast<double>(fractions.size() - 1) - largeur;
    double x = debut + largeur / 2;
    for (const Fraction& f : fractions) {
        // Compares addresses, not values, so just the first fraction goes without a sign before
        // it, even when two fractions are identical.
        if (&f != &fractions.front())
            kit::label(p, "=", Rect::centred(24, 30, {x - pas / 2, fin.y - 2}), style);
        kit::fraction(p, std::to_string(f.numerateur), std::to_string(f.denominateur), {x, fin.y}, style);
        x += pas;
    }
    return debut;
}

void item(Piece& p, const std::string& texte, const Rect& place, Color couleur) {
    const Rect face = kit::keycap(p, place, couleur, 14);
    // `keycap` already gives a white key a tinted rim, so the extra outline is for the other
    // colours.
    if (couleur != blanc)
        p.stroke(rectangle(place, 14), deep(couleur), 3);
    kit::label(p, texte, face.grown(-3), bold(23));
}

} // namespace

void activite(Piece& p, int niveau, int nbQuestions, const std::vector<Page>& pages,
              const std::vector<std::string>& acquis) {
    const Color couleur = levelColor(niveau);
    p.setBox({-taille.w / 2, -taille.h, taille.w, taille.h});
    kit::panel(p, carte, blanc, 28);
    progression(p, nbQuestions, couleur);
    // Frames count from 1: with n pages the end page falls on frame n + 1. The bar has frames of
    // its own, counted from `nbQuestions`, which need not match the number of pages.
    int numero = 0;
    for (const Page& page : pages)
        p.onFrames(++numero, [=](Piece& c) {
            entete(c, page, couleur);
            page.dessin(c);
            kit::button(c, "btSuite", bouton, couleur, "Suite", Icon::Next).setPosition(page.suite);
        });
    p.onFrames(++numero, [=](Piece& c) { pageDeFin(c, acquis, couleur); });
}

void enonce(Piece& p, const std::string& texte) {
    kit::well(p, droite);
    kit::label(p, texte, {44, -488, 414, 84}, bold(22).top());
}

void enonces(Piece& p, const std::string& premier, const std::string& second) {
    kit::well(p, droite);
    // The first wording ends at y = -398 and the second starts at -394, so the line runs at -396,
    // in the middle of the gap.
    const double milieu = demiQuestion(2).y - 2;
    p.stroke(line({48, milieu}, {454, milieu}), rule, 2);
    kit::label(p, premier, demiQuestion(1), bold(22).left());
    kit::label(p, second, demiQuestion(2), bold(22).left());
}

void aRetenir(Piece& p, const std::string& titre, const std::vector<std::string>& points) {
    kit::well(p, droite, jaune.lighter(0.85));
    kit::label(p, titre, {50, -488, 400, 48}, bold(26).left());
    liste(p, points, {50, -444, 408, 324}, [](Piece& bloc, Point centre) {
        const Path etoile = kit::starOutline(centre, 12);
        bloc.stroke(etoile, 0xE09A00, 3).fill(etoile, jaune);
    });
}

void aide(Piece& p, const std::string& texte, const Rect& place) {
    p.addText("aide", place, text(21, softInk), texte);
}

Piece& lecon(Piece& p, const Lecon& contenu) {
    Piece& valEtape = p.add("valEtape");
    const Rect& place = contenu.place;
    kit::well(valEtape, place, vert);
    // Shrinking by 3 and cutting the radius from 16 to 13 leaves a green rim of even width,
    // corners included.
    kit::well(valEtape, place.grown(-3), vert.lighter(0.9), 13);

    // Without a title, the field gets smaller type and more height, as it will receive a longer
    // text: 32 + 0.24 * 168 = 72.32 in the default place, against 34.
    const bool ecrit = contenu.titre.empty();
    const Rect titre{place.x + 54, place.y + 8, place.w - 62, ecrit ? 32 + 0.24 * place.h : 34};
    kit::verdictBadge(valEtape, {place.x + 30, titre.centre().y}, 30, true);
    valEtape.addText("val", titre, bold(ecrit ? 20 : 23, deep(vert)).left(), contenu.titre);

    Rect corps{place.x + 15, titre.bottom(), place.w - 27, place.bottom() - titre.bottom() - 8};
    // The fractions are set against the right edge first, and the text gets what is left, less a
    // gap of 20. In the default place, two fractions start at x = 332, which leaves the text 332 -
    // 59 - 20 = 253 of its 387.
    if (!contenu.egalite.empty())
        corps.w = egalite(valEtape, contenu.egalite, {corps.right() - 4, corps.centre().y}) - corps.x - 20;
    kit::label(valEtape, contenu.texte, corps, text(21).left());
    return valEtape;
}

void btValider(Piece& p) {
    kit::validateButton(p, "btValider", bouton);
}

void selectBox(Piece& p, const std::string& nom, const Rect& place, const std::vector<std::string>& items) {
    constexpr double ecart = 12;
    // One gap is added to the width because n items have only n - 1 gaps. For 3 items in 414, the
    // step is 426 / 3 = 142 and each key is 130 wide: 3 * 130 + 2 * 12 = 414.
    const Point pas{(place.w + ecart) / static_cast<double>(items.size()), 0};
    Rect touche{place.x, place.y, pas.x - ecart, place.h};
    Piece& box = p.add(nom);
    int numero = 0;
    for (const std::string& texte : items) {
        Piece& bouton = box.add(numerote("bt", ++numero)).setBox(touche);
        for (const auto& [image, couleur] : {std::pair{1, blanc}, {2, bleu}})
            bouton.onFrames(image, [=](Piece& b) { item(b, texte, touche, couleur); });
        touche = touche.moved(pas);
    }
    // Comes after the loop because its frames look up `bt1`, `bt2`... by name; `numero` now holds
    // their count.
    kit::chosenOnFrames(box, "bt", numero);
}

void etiquette(Piece& p, int numero, const std::string& texte, const Rect& place) {
    Piece& e = p.add(numerote("e", numero), place.centre());
    // The box may be taller than the drawing: a label 30 high is grabbed over 44, 7 more on each
    // side, and its keycap stays 30.
    e.setBox(Rect::centred(place.w, std::max(place.h, prise)));
    const Rect face = kit::keycap(e, Rect::centred(place.w, place.h), jaune.lighter(0.45), 10);
    e.addText("val", face, bold(0.58 * place.h), texte);
}

void emplacement(Piece& p, const std::string& nom, const Rect& place, double pas) {
    // Drawn 1 unit inside `place`, so the outline of width 2 does not spill over it.
    const Path contour = rectangle(Rect::centred(place.w - 2, place.h - 2), 9);
    // With a slot 36 high and a step of 60, this box is 60 - 44 = 16 high. A label of the same
    // height has a box of 44, so the two meet only when their centres are less than 22 + 8 = 30
    // apart, half a step, and just one slot of the column qualifies. The floor of 1 keeps the box
    // from vanishing when the step is small.
    p.add(nom, place.centre())
        .setBox(Rect::centred(place.w / 2, std::max(pas - std::max(place.h, prise), 1.0)))
        .fill(contour, bleu.withAlpha(0.18))
        .stroke(contour, bleu.darker(0.25), 2);
}

} // namespace pof::page
