/*
 * Moves an exercise piece between two poses, at rest and shrunk above a correction panel. Its
 * entrance stores the pose at rest in tailleRepos and yRepos, from which the later moves are
 * worked out, so setExercice must run first. The return takes two methods: agranditExercice
 * animates it and exitPanneau settles the final size, place and frame.
 */
#include "exercises/flow/SerieIssues.h"

#include "exercises/flow/LavisBlanc.h"

namespace pof {
namespace {

// The exercise piece during a correction, as shares of its size and of its ordinate at rest.
constexpr double partTaille = 0.7;
constexpr double partY = 0.85;

} // namespace

void SerieIssues::setExercice(const std::string& asset) {
    exercice = affiche(asset);
    setBtValider();
    // Measured once setBtValider has widened the box, so that the fit counts the button too.
    tailleRepos = exercice->scaleToFit({0.95 * largeurScene, 0.67 * hauteurScene}).size();
    yRepos = hauteurTitre() + 1.12 * topExo->height() + tailleRepos.h / 2;
    blanchit(exercice, 0.1s);
    entreeExercice(yOrigine(yRepos, tailleRepos)).then([this] { questionSuivante(); });
}

void SerieIssues::setBtValider() {
    btValider = ajoute(exercice, ecranLarge ? "BtValiderXL" : "BtValider");
    btValider->setName("btValider").setPosition(ecranLarge ? Point{488, 0} : Point{0, 225}).setAlpha(0);
    // The piece's box takes the button in, and grows as much on the left so that the card stays centred.
    const Rect tout = exercice->box().united(btValider->box().moved(btValider->position()));
    exercice->setBox({-tout.right(), tout.y, 2 * tout.right(), tout.h});
}

// The origin need not be the middle of the box, so its offset is scaled with the piece. With a box
// 500 high centred at 50, a height of 250 puts the origin 25 above yCentre.
double SerieIssues::yOrigine(double yCentre, Size taille) const {
    return yCentre - exercice->box().centre().y * taille.h / exercice->box().h;
}

void SerieIssues::reduitExercice() {
    const Size taille = tailleRepos * partTaille;
    tweens.to(exercice, 0.4s, Ease::BackOut).size(taille).y(yOrigine(partY * yRepos, taille));
}

void SerieIssues::afficheCorrection(const std::string& asset, bool juste) {
    noteReponse(juste);
    majScore();
    // Height left under the shrunk piece: with a stage of 1000, yRepos at 400 and a height at rest
    // of 500, it is 1000 - 340 - 175 = 485.
    const double place = hauteurScene - partY * yRepos - partTaille * tailleRepos.h / 2;
    correction = affiche(asset).setFrame(juste ? 1 : 2).scaleToFit({0.9 * largeurScene, 0.9 * place});
    correction->setPosition({largeurScene / 2, 0.975 * hauteurScene - correction->height() / 2}).setAlpha(0);
    exercice->bringToFront();
    tweens.to(correction, 0.3s).alpha(1).then([this] { attendSuite(); });
}

void SerieIssues::agranditExercice(Ease ease) {
    tweens.to(exercice, 0.4s, ease).size(tailleRepos).y(yOrigine(yRepos, tailleRepos));
}

Tween& SerieIssues::exitPanneau(Seconds duree) {
    tweens.after(exercice, duree, [this] {
        tweens.set(exercice->setFrame(1)).size(tailleRepos).y(yOrigine(yRepos, tailleRepos));
    });
    return tweens.to(correction, duree).alpha(0).remove();
}

} // namespace pof
