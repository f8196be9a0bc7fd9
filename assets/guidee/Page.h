#pragma once

#include "assets/kit/Kit.h"

// What the pages of the guided activities are made of, and their layout, which the keypads share.
// The origin is the middle of the bottom edge. The picture is on the left, and the question on the right.
namespace pof::page {

inline constexpr Size taille{1000, 640};
inline constexpr Rect gauche{-472, -500, 482, 474};
inline constexpr Rect droite{30, -500, 442, 474};

/// The ground under the devices of level 3.
inline constexpr Color tapis = 0xECECF9;

/// The question and its fields: what stays in view once a keypad page is solved.
inline constexpr Rect question{30, -500, 442, 204};
/// The middle of the field that follows a question.
inline constexpr Point reponse{251, -362};
inline constexpr Rect message{44, -295, 414, 57};
inline constexpr Rect touches{44, -230, 414, 188};
/// The main action: validate, then next.
inline constexpr Rect bouton = Rect::centred(184, 64, {366, -81});
/// Where the answer label takes the place of the keys.
inline constexpr Rect sousLaQuestion{44, -292, 414, 168};

/// The wording of question 1 or 2 of a page that asks two, each with its field on the right.
constexpr Rect demiQuestion(int numero) {
    return {48, -586.0 + 96 * numero, 314, 92};
}

struct Page {
    std::string titre;
    std::string consigne;
    Piece::Builder dessin;
    Point suite = bouton.centre(); ///< The place of the next button.
};

/// The whole clip: page n on frame n, each with its `btSuite`, and the bar `progression` with one step for
/// each question that counts. The end page follows the last, and lists what the pupil now knows.
void activite(Piece& p, int niveau, int nbQuestions, const std::vector<Page>& pages,
              const std::vector<std::string>& acquis);

/// The ground of the right column, with the wording of one question or two at its top.
void enonce(Piece& p, const std::string& texte);
void enonces(Piece& p, const std::string& premier, const std::string& second);
/// The right column of an information page: a few points, each with its bullet.
void aRetenir(Piece& p, const std::string& titre, const std::vector<std::string>& points);
/// The line of help `aide`, which goes once the page is solved.
void aide(Piece& p, const std::string& texte, const Rect& place);

struct Fraction {
    int numerateur;
    int denominateur;
};

/// What a solved page teaches.
struct Lecon {
    std::string texte;
    /// Equal fractions, drawn beside the text.
    std::vector<Fraction> egalite = {};
    Rect place = sousLaQuestion;
    /// Empty when the activity writes a longer one into `val`.
    std::string titre = "Bravo !";
};
/// The answer label `valEtape`. It is in the page's units, so marks on the picture can be drawn into it.
Piece& lecon(Piece& p, const Lecon& contenu);

void btValider(Piece& p);
/// A select box whose items share `place`, side by side.
void selectBox(Piece& p, const std::string& nom, const Rect& place, const std::vector<std::string>& items);

/// The label `e<numero>`, to be dragged. It can be grabbed over at least 44 units, however thin it is.
void etiquette(Piece& p, int numero, const std::string& texte, const Rect& place);
/// The place of a label. Its box is only the middle of its middle line, so that a label goes to the nearest
/// of slots that lie one under the other, touches no other once it is there, and is not caught from its tray.
void emplacement(Piece& p, const std::string& nom, const Rect& place, double pas);

} // namespace pof::page
