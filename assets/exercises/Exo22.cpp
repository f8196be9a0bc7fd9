/*
 * Draws the quiz screen, in which the frame number is the question's number. exo22 first lays down
 * what the questions share: background, progress markers, choice boxes and validate button. For
 * each number, page then adds the picture and texts that questionQuiz returns, over the boxes
 * already there. The correction comes last, and has one set of frames for the verdict and another
 * for the question.
 */
#include "assets/exercises/Exo22.h"

#include "assets/Families.h"
#include "assets/kit/Kit.h"

namespace pof {
namespace {

using namespace theme;

constexpr Rect cadreImage{-480, -262, 360, 366};
constexpr Rect cadreEnonce{-96, -266, 576, 146};
constexpr Rect carteCorrection = Rect::centred(960, 146);

Rect placeDuChoix(int choix) {
    // The choices start at -110, -35 and 40, with gaps of 11. The third ends at 104, level with
    // the picture's frame.
    return {cadreEnonce.x, -110.0 + 75 * (choix - 1), cadreEnonce.w, 64};
}

void marqueur(Piece& p, int numero) {
    // 5.5 is the middle of 1 to 10, so the row runs from -252 to 252. It has to change along with
    // nbQuestionsQuiz.
    const Point place{(numero - 5.5) * 56, -297};
    p.add(numerote("b", numero), place).fill(disc({}, 21), rule);
    // The sign is separate from its disc and has its own frames. Frame choixTouche draws nothing
    // on it.
    Piece& signe = p.add(numerote("signe", numero), place);
    signe.onFrames(choixAuRepos, [numero](Piece& s) {
        s.fill(disc({}, 15.5), blanc);
        kit::label(s, std::to_string(numero), Rect::centred(30, 30), bold(19));
    });
    signe.onFrames(choixJuste, [](Piece& s) { kit::icon(s, kit::Icon::Tick, {}, 22, blanc); });
    signe.onFrames(choixFaux, [](Piece& s) { kit::icon(s, kit::Icon::Cross, {}, 22, blanc); });
}

void boiteDeChoix(Piece& p, int choix) {
    const Rect place = placeDuChoix(choix);
    const Rect corps = Rect::centred(place.w, place.h);
    const Point marque{corps.x + 34, 0};
    Piece& box = p.add(numerote("box", choix), place.centre());
    box.add("fond").fill(rectangle(corps, 18), blanc);

    const auto bordure = [&](FrameChoix frame, Color bord, Color fond) {
        box.onFrames(frame, [=](Piece& b) {
            // The border is a full shape with a smaller one laid over it: 1.5 wide at rest and 4
            // in the other frames.
            b.fill(rectangle(corps, 18), bord)
                .fill(rectangle(corps.grown(frame == choixAuRepos ? -1.5 : -4), 15), fond);
        });
    };
    bordure(choixAuRepos, rule, blanc);
    bordure(choixTouche, bleu.darker(0.2), bleu.lighter(0.8));
    bordure(choixJuste, vert, vert.lighter(0.85));
    bordure(choixFaux, rouge, rouge.lighter(0.9));

    Piece& num = box.add("num", marque).fill(disc({}, 21), orange.lighter(0.75));
    // Turns 1, 2 and 3 into A, B and C.
    kit::label(num, {static_cast<char>('A' + choix - 1)}, Rect::centred(40, 40), bold(25));
    // The badge, 44 across, covers the letter's disc, which is 42 across and has the same centre.
    for (const bool juste : {true, false})
        box.onFrames(juste ? choixJuste : choixFaux,
                     [=](Piece& b) { kit::verdictBadge(b, marque, 44, juste); });
    // Has the size of the box but draws nothing, and comes after the box.
    p.add(numerote("bt", choix), place.centre()).setBox(corps);
}

void page(Piece& p, const QuestionQuiz& question) {
    question.illustration(p.add("illustration", cadreImage.centre()));

    TextField& situation = p.addText("situation", cadreEnonce, text(23).left().top(), question.situation);
    TextField& demande = p.addText("question", cadreEnonce, bold(25).left().top(), question.question);
    // Centres the two texts as one block with a gap of 6. With heights of 58 and 30, the block is
    // 94 high, so the situation starts at -240 and the question at -176.
    const double decalage = situation.textBox().h + 6;
    situation.setY(cadreEnonce.centre().y - (decalage + demande.textBox().h) / 2);
    demande.setY(situation.y() + decalage);

    for (int choix = 1; choix <= nbChoixQuiz; ++choix) {
        const Rect place = placeDuChoix(choix);
        p.addText(numerote("choix", choix), {place.x + 70, place.y, place.w - 82, place.h}, text(24).left(),
                  question.choix.at(choix - 1));
    }
}

void correction(Piece& p) {
    Piece& rep = p.add("rep");
    for (const bool juste : {true, false})
        rep.onFrames(juste ? 1 : 2, [juste](Piece& r) {
            const Rect place = kit::correctionCard(r, carteCorrection, juste);
            kit::verdictTitle(r, {place.x, place.y + 4, place.w, 32}, juste, 24);
        });
    // These frames follow the question, while those of "rep" follow the verdict, so both pieces
    // must be set to show a complete correction.
    for (int numero = 1; numero <= nbQuestionsQuiz; ++numero)
        p.onFrames(numero, [numero](Piece& c) {
            c.addText("explication", {-380, -29, 848, 66}, text(22), questionQuiz(numero).explication);
        });
}

/// The background runs on under the lower edge, which the entrance overshoots.
void exo22(Piece& p) {
    p.setBox({-500, -330, 1000, 610});
    Piece& fond = p.add("fond");
    fond.fill(rectangle({-2500, -334, 5000, 8}), levelColor(2));
    // Leaves 4 of the coloured strip in view and runs down to 370, 90 below the box.
    fond.fill(rectangle({-2500, -330, 5000, 700}), 0xF6FBFE);
    kit::panel(p, cadreImage);
    kit::label(p, "Touche une réponse, puis valide.", Rect::centred(600, 30, {0, 142}), text(20, softInk))
        .setName("consigne");
    for (int numero = 1; numero <= nbQuestionsQuiz; ++numero)
        marqueur(p, numero);
    for (int choix = 1; choix <= nbChoixQuiz; ++choix)
        boiteDeChoix(p, choix);
    for (int numero = 1; numero <= nbQuestionsQuiz; ++numero)
        p.onFrames(numero, [numero](Piece& quiz) { page(quiz, questionQuiz(numero)); });
    kit::validateButton(p, "btValider", Rect::centred(250, 72, {0, 205}));
    // Added last, as its card spans 122 to 268 and covers both the hint and the validate button.
    correction(p.add("correction", {0, 195}));
}

} // namespace

void addExo22(Assets& assets) {
    assets.add("Exo22", exo22);
}

} // namespace pof
