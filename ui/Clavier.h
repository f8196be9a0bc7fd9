#pragma once

#include "assets/Plateau.h"

namespace pof {

/// The notation of the three-notation keypad, which is also the frame that it shows.
enum class TypeClavier { Fraction = 1, Decimal, Pourcentage };

/// What the keys of the on-screen keypad do. The exercise puts a keypad piece in `clavier01`, calls one
/// activator, places the piece, and arms its own check on the click of `tValide`.
class Clavier : Plateau {
public:
    /// The text of an empty field.
    static constexpr const char* vide = "...";

    explicit Clavier(const Plateau& plateau) : Plateau(plateau) {}

    /// The keys alone: the exercise chooses the field with `setTextCible`, and hears of each change.
    void activeClavierSeul(Callback apresSaisie = {});
    /// One field.
    void activeClavierUnique();
    /// Two fields.
    void activeClavierSimple();
    /// Three notations, starting on the one last chosen.
    void activeClavierNum();
    /// Undoes any of the four, and disarms the exercise's check too.
    void desactiveClavier();
    /// The answer is taken: the keypad is disarmed, and only what lies under its `masque` stays in view.
    void masqueClavier();

    void setTextCible(TextField& champ) { textCible = champ; }
    TypeClavier typeClavier() const { return notation; }
    /// The text of `val1` or `val2`.
    const std::string& saisie(int champ) const { return clavier01->field(numerote("val", champ)).text(); }
    bool aDeuxChamps() const { return clavier01->find("val2") != nullptr; }
    /// Whether one of the fields on display is still empty.
    bool incomplet() const;
    /// The message line, which empties again as soon as a field changes.
    void setSortie(std::string message);

    PieceRef clavier01;

private:
    void activeTouchesNum();
    void activeChamps();
    void activeNotations();

    void clickToucheNum(Piece& touche, char chiffre);
    void clickToucheVirgule();
    void clickToucheDelete();
    void clickToucheValide();
    void switch2Champs(int champ);
    void switchClavier01(TypeClavier type);

    void ajouteCaractere(Piece& touche, char caractere);
    void ecrit(std::string texte);
    void allumeTouche(Piece& touche, Color fond);
    void allumeCommande(Piece& touche, Color repos);
    TextField& cible() const { return dynamic_cast<TextField&>(*textCible); }
    bool hasVirgule() const { return cible().text().find(',') != std::string::npos; }

    PieceRef textCible;
    Callback apresSaisie;
    std::size_t maxChar = 5;
    TypeClavier notation = TypeClavier::Fraction;
};

} // namespace pof
