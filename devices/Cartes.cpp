/*
 * Chains the flips and the shuffle of a hand of cards, each step starting after the delay set by
 * the one before. The press handlers hold the state of the game: they are taken off when a step
 * begins and replaced by those of the next when it ends. The side a card shows is not stored but
 * read from its rotation.
 */
#include "devices/Cartes.h"

#include "devices/Melange.h"

namespace pof {
namespace {

constexpr Seconds dureeFlip = 0.5s;

std::vector<Piece*> cartesDe(const Piece& main) {
    return enfantsNumerotes(main, "carte");
}

bool estDeDos(const Piece& carte) {
    // A card is edge on at 90 degrees, so changing the picture about there hides the swap.
    return carte.rotationY() > 89;
}

/// A slot holds the back, then the picture.
void montreLeBonCote(Piece& carte) {
    carte["dos"].setVisible(estDeDos(carte));
    carte.children().back()->setVisible(!estDeDos(carte));
}

void arme(Piece& main, const Callback& action) {
    for (Piece* carte : cartesDe(main))
        carte->onPress(action);
}

} // namespace

void Cartes::setCartes(Piece& main, const std::vector<CodeCarte>& codes) {
    // Ends a draw under way before dealing, so that its callbacks do not turn the new cards.
    desactiveCartes(main);
    int numero = 0;
    for (const CodeCarte& code : codes) {
        Piece& carte = main[numerote("carte", ++numero)].setRotationY(0);
        // More than one child means that a picture is already there. It must go, since the last
        // child is taken as the picture.
        if (carte.children().size() > 1)
            carte.children().back()->remove();
        Piece& image = ajoute(carte, code.code());
        image.setPosition(image.box().centre() * -1);
        montreLeBonCote(carte);
    }
    armeTirage(main.setTouchable(true));
}

void Cartes::desactiveCartes(Piece& main) {
    tweens.finish(main);
    main.disarmAll();
}

void Cartes::armeTirage(Piece& main) {
    arme(main, [this, &main] { tire1Carte(main); });
}

void Cartes::tire1Carte(Piece& main) {
    playSound(Son::Card1);
    main.disarmAll();
    for (Piece* carte : cartesDe(main))
        flipCarte(*carte);
    tweens.after(main, dureeFlip, [this, &main] {
        melangePlaces(*this, cartesDe(main), {}, 0.3s, [this, &main] { montre1Carte(main); });
    });
}

void Cartes::montre1Carte(Piece& main) {
    playSound(Son::Card2);
    flipCarte(main[numerote("carte", hasard.entier(1, static_cast<int>(cartesDe(main).size())))]);
    tweens.after(main, dureeFlip, [this, &main] { arme(main, [this, &main] { retourneLesAutres(main); }); });
}

void Cartes::retourneLesAutres(Piece& main) {
    playSound(Son::Card2);
    main.disarmAll();
    for (Piece* carte : cartesDe(main))
        if (estDeDos(*carte))
            flipCarte(*carte);
    tweens.after(main, dureeFlip, [this, &main] { armeTirage(main); });
}

void Cartes::flipCarte(Piece& carte) {
    // The target is fixed at the start, while the side is checked again at each update. BackOut
    // overshoots before settling, but near 0 or 180 this stays clear of the 89 degree limit.
    tweens.to(carte, dureeFlip, Ease::BackOut).rotationY(estDeDos(carte) ? 0 : 180).onUpdate([&carte] {
        montreLeBonCote(carte);
    });
}

} // namespace pof
