#include "exercises/level3/Exercice35.h"

#include "assets/exercises/Exo35.h"
#include "devices/Arbre.h"

namespace pof {
namespace {

constexpr int minBranches = 2;
constexpr int maxBranches = 6;
constexpr Size boiteArbre{460, 370};

std::vector<std::string> textesDeLaRoue() {
    std::vector<std::string> textes(exo35::valeursRoue.size());
    std::ranges::transform(exo35::valeursRoue, textes.begin(), [](int v) { return std::to_string(v); });
    return textes;
}

} // namespace

std::vector<Callback> Exercice35::pages() {
    return {
        [this] { jeu.joue(exercice); },
        [this] { pageIssuesDeLaRoue(); },
        [this] { pageEtiquettesDeLaRoue(); },
        [this] { pageIssuesDuJeton(); },
        pageInformation,
        [this] { pageNombre("Clavier08", 10); },
        [this] { pageNombre("Clavier09", 2); },
        [this] {
            pageClavier({"Clavier07", fractionUnitaire(5)});
        },
        [this] { pageConstruireLArbre(); },
        [this] { pageEtiquettesDeLArbre(); },
        [this] {
            pageClavier({"Clavier10", fractionUnitaire(12)});
        },
        [this] {
            pageClavier({"Clavier10", fractionUnitaire(4)});
        },
        [this] { pageBilan(); },
    };
}

void Exercice35::quittePage() {
    roue.stopRoue();
    if (arbre)
        arbre->remove();
}

void Exercice35::pageNombre(const std::string& asset, int reponse) {
    pageClavier({.clavier = asset,
                 .juge = nombreParmi({reponse}, "Non, ce n'est pas la bonne réponse..."),
                 .videSonore = false});
}

void Exercice35::pageIssuesDeLaRoue() {
    roue.setDataRoue(exercice["roue2"], textesDeLaRoue(), exo35::couleursRoue);
    pageNombre("Clavier03", 5);
}

void Exercice35::pageIssuesDuJeton() {
    jeu.joueAvecLaBoite(exercice);
    pageNombre("Clavier03", 2);
}

void Exercice35::pageEtiquettesDeLaRoue() {
    roue.setDataRoue(exercice["roue2"], textesDeLaRoue(), exo35::couleursRoue);
    roue.desactive(exercice["roue2"]);
    pageEtiquettes(
        {-180, -340, 630, 300},
        [this] { return std::ranges::is_permutation(etiquettes.textes(), textesDeLaRoue()); },
        "Bravo !\nLes 5 étiquettes sont placées correctement :-)",
        "Attention !\n Il y a au moins une erreur dans le choix des étiquettes...");
}

// There are as many labels as slots, so each is on its own if they are in order.
void Exercice35::pageEtiquettesDeLArbre() {
    pageEtiquettes(
        {-25, -490, 630, 500}, [this] { return std::ranges::is_sorted(etiquettes.numeros()); },
        "Bravo !\nLes 12 issues sont placées correctement :-)",
        "Attention !\n Il y a au moins une erreur dans le placement des issues !");
}

void Exercice35::pageEtiquettes(const Rect& limites, const std::function<bool()>& juste,
                                const std::string& bravo, const std::string& erreur) {
    const auto effaceAlerte = [this] { tweens.set(exercice->field("alerte").setText("")).alpha(0); };
    effaceAlerte();
    etiquettes.active(exercice, "fond", limites, effaceAlerte);
    pageAValider([this, juste, bravo, erreur] {
        if (juste()) {
            etiquettes.desactive();
            felicite(bravo);
            resout({.sonore = false, .fonduLecon = 0.5s});
        } else {
            tweens.to(exercice->field("alerte").setText(erreur), 0.3s, Ease::BackOut).alpha(1);
        }
    });
}

void Exercice35::pageConstruireLArbre() {
    pageAValider([this] { checkArbre(); });
    exercice["sortie"].setAlpha(0);
    activeStepper35(0);
    activeStepper35(1);
    retraceArbre(minBranches, minBranches, boiteArbre);
}

void Exercice35::activeStepper35(int rang) {
    branches.at(rang) = minBranches;
    stepper(rang).field("val").setText(std::to_string(minBranches));
    stepper(rang)["btPlus"].onClick([this, rang] { changeStepper(rang, +1); });
    stepper(rang)["btMoins"]
        .onClick([this, rang] { changeStepper(rang, -1); })
        .setTouchable(false)
        .setAlpha(0.8);
}

void Exercice35::changeStepper(int rang, int pas) {
    const int valeur = branches.at(rang) += pas;
    stepper(rang).field("val").setText(std::to_string(valeur));
    for (const auto& [bouton, butee] : {std::pair{"btMoins", minBranches}, {"btPlus", maxBranches}})
        stepper(rang)[bouton].setTouchable(valeur != butee).setAlpha(valeur == butee ? 0.8 : 1);
    exercice["sortie"].setAlpha(0);
    retraceArbre(branches.front(), branches.back(), boiteArbre);
}

void Exercice35::retraceArbre(int b1, int b2, Size boite) {
    if (arbre)
        arbre->remove();
    arbre = traceArbre(exercice, b1, b2, 0, boite);
}

void Exercice35::checkArbre() {
    const bool juste = branches == std::array{4, 3};
    exercice["sortie"].setAlpha(juste ? 0 : 1);
    if (!juste)
        return playSound(Son::Faux);
    stepper(0).disarmAll();
    stepper(1).disarmAll();
    resout({.fonduValider = 0s});
}

void Exercice35::pageBilan() {
    retraceArbre(2, 3, {390, 290});
    exercice["legende"].bringToFront();
}

} // namespace pof
