/*
 * Writes the questions on the 32-card deck for both exercises. setQCartes assigns families of
 * events to levels; a family walks ranks or suits and passes events with their explanations to
 * ajoute, which measures them against the deck and appends one record each. Contrary events pass
 * through autreChoseQue on the way. enChances, fixed at construction, selects the phrasing.
 * Records gather in banque in call order, so reordering the calls reorders the bank.
 */
#include "banks/proba/Redaction.h"

#include <span>

namespace pof {
namespace {

using std::to_string;
using enum Rang;

constexpr std::array tousLesRangs{Sept, Huit, Neuf, Dix, Valet, Dame, Roi, As};
// contraires puts the masculine " noirs" after the plural of a rank, which would not agree with
// the feminine "dame".
constexpr std::array sansLaDame{Sept, Huit, Neuf, Dix, Valet, Roi, As};
constexpr std::array enseignes{Enseigne::Coeur, Enseigne::Carreau, Enseigne::Pique, Enseigne::Trefle};

/// Writes the deck bank of one exercise, family by family, one event a record.
class JeuDeCartes {
public:
    explicit JeuDeCartes(ExoProba exo) : enChances(exo == ExoProba::Chances) {}

    void cartesSeules(int niveau, std::span<const Rang> rangs, std::span<const Enseigne> couleurs) {
        for (Rang rang : rangs)
            for (Enseigne enseigne : couleurs) {
                const Evenement carte = laCarte({enseigne, rang});
                ajoute(niveau, carte,
                       "Non, " + carte.groupeNominal +
                           " n'existe qu'en un seul exemplaire parmi les 32 cartes.\n",
                       "cette carte");
            }
    }

    void valeurs(int niveau) {
        for (Rang rang : tousLesRangs) {
            Evenement valeur = deRang(rang);
            // The space reaches only the event's name in the record, since the explanation says
            // "cette valeur".
            valeur.groupeNominal += " ";
            ajoute(
                niveau, valeur,
                "Non, chaque valeur existe en 4 exemplaires (Cœur, Carreau, Pique et Trèfle) dans le jeu de 32 cartes.\n",
                "cette valeur");
        }
    }

    void familles(int niveau) {
        for (Enseigne enseigne : enseignes)
            ajoute(niveau, dEnseigne(enseigne), ilYA8(enseigne) + ".\n", "cette valeur");
    }

    void valeursEnCouleur(int niveau, std::span<const Rang> rangs) {
        const std::string rouges = enChances ? "rouges de même valeur (1 cœur et 1 carreau)"
                                             : "rouges de même valeur (1 coeur et 1 carreau)";
        const std::string noires = "noires de même valeur (1 pique et 1 trèfle)";
        for (Rang rang : rangs)
            for (bool estRouge : {true, false}) {
                const Evenement paire = deRangEtCouleur(rang, estRouge);
                ajoute(niveau, paire,
                       "Dans un jeu de 32 cartes, il y a 2 cartes " + (estRouge ? rouges : noires) + ".\n",
                       paire.groupeNominal);
            }
    }

    void contraires(int niveau) {
        // The 24 is 32 less the 8 cards of the suit, so the record stores 3/4.
        for (Enseigne enseigne : enseignes)
            autreChoseQue(niveau, dEnseigne(enseigne), ilYA8(enseigne) + ", donc 24", enChances ? " !" : ".");
        for (Rang rang : sansLaDame)
            for (bool estRouge : {true, false})
                lesAutres(niveau, deRangEtCouleur(rang, estRouge),
                          nomRang(rang, true) + (estRouge ? " rouges" : " noirs"));
        for (Rang rang : sansLaDame)
            lesAutres(niveau, deRang(rang), nomRang(rang, true));
    }

    BanqueProba banque;

private:
    // Has no final punctuation, because familles closes the sentence while contraires goes on with
    // ", donc 24".
    static std::string ilYA8(Enseigne enseigne) {
        return "Il y a 8 " + nomEnseigne(enseigne, true) + " dans le jeu de 32 cartes";
    }

    void lesAutres(int niveau, const Evenement& exclues, const std::string& nom) {
        // Relies on part leaving its fraction unreduced: the 4 kings give 4 and 28, whereas 1/8
        // would give 1 and 31.
        const int compte = part(exclues, jeu).numerateur;
        autreChoseQue(niveau, exclues,
                      "Dans un jeu de 32 cartes, il y a " + to_string(compte) + " " + nom + ", et les " +
                          to_string(32 - compte) + " autres",
                      " !");
    }

    void autreChoseQue(int niveau, const Evenement& exclues, const std::string& debut,
                       const std::string& fin) {
        // debut must end on the other cards, as "n'en sont pas" follows directly. The elided "qu'"
        // needs a nominal group that starts with a vowel.
        ajoute(niveau, autreCarteQue(exclues), debut + " n'en sont pas !" + (enChances ? "\n" : " "),
               "autre chose qu'" + exclues.groupeNominal, fin);
    }

    /// The explanation is `constat`, then the chances of obtaining `quoi`, then `fin`.
    void ajoute(int niveau, const Evenement& evenement, const std::string& constat, const std::string& quoi,
                const std::string& fin = " !") {
        // Kept unreduced for the wording, while the record takes the lowest terms: in exercise 33
        // a suit reads 8/32, then 1/4, and is stored as 1/4.
        const Fraction chances = part(evenement, jeu);
        const std::string conclusion =
            enChances ? onADonc(chances, "d'obtenir " + quoi)
                      : "La probabilité d'obtenir " + quoi + " est donc de " + chances.texte() +
                            (chances.seReduit() ? ", soit " + chances.reduite().texte() : "");
        banque.push_back(
            {.niveau = niveau,
             .evenements = {{evenement.groupeNominal, chances.reduite(), constat + conclusion + fin}}});
    }

    const bool enChances;
    const Issues jeu = cartes(jeuDe32());
};

} // namespace

// Exercise 23 gets 20 records at level 1 and 41 at level 2; exercise 33 gets 32, 26 and 25 over
// its three levels and leaves hasard untouched.
BanqueProba setQCartes(ExoProba exo, Hasard& hasard) {
    JeuDeCartes jeu(exo);
    if (exo == ExoProba::Chances) {
        // auto drops the const of the shared arrays, which gives local copies that can be
        // shuffled.
        auto couleurs = enseignes;
        auto rangs = tousLesRangs;
        hasard.melange(couleurs);
        hasard.melange(rangs);
        // Four ranks by two suits make 8 single cards, which therefore share the same two suits.
        jeu.cartesSeules(1, std::span(rangs).first(4), std::span(couleurs).first(2));
        jeu.valeurs(1);
        jeu.familles(1);
        jeu.valeursEnCouleur(2, tousLesRangs);
        jeu.contraires(2);
    } else {
        jeu.cartesSeules(1, tousLesRangs, enseignes);
        jeu.valeurs(2);
        jeu.familles(2);
        jeu.valeursEnCouleur(2, std::span(tousLesRangs).first(7)); // up to the king
        jeu.contraires(3);
    }
    return jeu.banque;
}

} // namespace pof
