/*
 * Runs two variants of a game as chains of callbacks, where each step arms the next and the last
 * leads back to the first. In the full game a spin allows a draw, and the draw brings a verdict
 * with a replay button; in the other, presses on the box draw a token and put it back by turns.
 * Both act on `page`, which `joue` or `joueAvecLaBoite` must set first.
 */
#include "exercises/level3/JeuRoueJeton.h"

#include "assets/exercises/Exo35.h"

namespace pof {

using namespace exo35;

void JeuRoueJeton::joue(Piece& pageDuJeu) {
    page = pageDuJeu;
    armeRoue();
}

void JeuRoueJeton::armeRoue() {
    roue.setRoueLue(page["roue"], valeursRoue, couleursRoue,
                    [this] { page["infos"].setVisible(false).onTick([this] { surveilleRoue35(); }); });
}

void JeuRoueJeton::surveilleRoue35() {
    // Zero counts as no result yet, and the next tick looks again.
    if (roue.valeurRoue == 0)
        return;
    roue.desactive(page["roue"]);
    page->field("valRoue").setText("Valeur obtenue : " + std::to_string(roue.valeurRoue));
    page["infos"].stopTick().setFrame(JetonATirer).setVisible(true);
    boiteJetons().onPress([this] { choixJeton35(); });
}

void JeuRoueJeton::choixJeton35() {
    page["infos"].setVisible(false);
    tireJeton([this](Color couleur) {
        page["infos"].setFrame(gagne(roue.valeurRoue, couleur) ? Gagne : Perdu).setVisible(true);
        page["infos"]["btAgain"].onClick([this] { rejoue35(); });
    });
}

void JeuRoueJeton::rejoue35() {
    Piece& infos = page["infos"].disarmAll();
    // The frame changes only once the fade has ended, so the reset is not seen.
    tweens.to(infos, 0.3s).alpha(0).then([&infos] { infos.setFrame(Pret).setAlpha(1); });
    page->field("valRoue").setText("");
    armeRoue();
    remetJeton();
}

void JeuRoueJeton::joueAvecLaBoite(Piece& pageDeLaBoite) {
    page = pageDeLaBoite;
    armeBoite();
}

void JeuRoueJeton::armeBoite() {
    boiteJetons().onPress([this] { choixJeton35_3(); });
}

// The way back waits for a new press: a finger that has stayed on the box must not undo its own draw.
void JeuRoueJeton::choixJeton35_3() {
    tireJeton([this](Color) { boiteJetons().onPress([this] { rejoue35_3(); }); });
}

void JeuRoueJeton::rejoue35_3() {
    // No press is taken until the token is back, so a draw cannot start during its return.
    boiteJetons().disarm();
    remetJeton().then([this] { armeBoite(); });
}

void JeuRoueJeton::tireJeton(const std::function<void(Color)>& aLArrivee) {
    const Color couleur = hasard.uniforme() > 0.5 ? jaune : vert;
    playSound(Son::JetonSound);
    // The box is disarmed as the draw starts, so a second press cannot start another one
    // meanwhile.
    tweens.to(boiteJetons().disarm()["boite"], 0.5s, Ease::BackIn).scale(0.8).y(50);
    Piece& jeton = boiteJetons()["jeton"];
    jeton["fond"].setTint(couleur);
    tweens.to(jeton, 0.5s, Ease::BackOut).y(-50).size({100, 100}).then([this, couleur, aLArrivee] {
        page->field("valBoite")
            .setText(couleur == jaune ? "Couleur obtenue : Jaune" : "Couleur obtenue : Vert");
        aLArrivee(couleur);
    });
}

Tween& JeuRoueJeton::remetJeton() {
    page->field("valBoite").setText("");
    tweens.to(boiteJetons()["boite"], 0.5s, Ease::BackIn).scale(1).y(0);
    return tweens.to(boiteJetons()["jeton"], 0.5s, Ease::BackIn).y(0).size({50, 50});
}

} // namespace pof
