#pragma once

#include "banks/proba/BanquesProba.h"
#include "devices/Dispositifs.h"
#include "exercises/flow/ReponseProba.h"
#include "exercises/flow/Serie.h"
#include "ui/Clavier.h"

namespace pof {

/// The twin exercises 23 and 33: one event on one of six devices, and its probability typed on a keypad.
/// Each twin has its banks, its keypad, its way to read the answer and its correction.
class SerieProba : public Serie {
protected:
    SerieProba(const Contexte& contexte, ExoProba exo, Dispositifs& dispositifs, Clavier& clavier,
               PremierTirage premierTirage);

    /// Creates the keypad and arms its keys.
    virtual void setClavier() = 0;
    virtual ReponseProba lireReponse() const = 0;
    /// Fills in `correction`, which is already on its frame, and marks the keypad's fields.
    virtual void corrige(Fraction reponse, bool juste) = 0;

    void teinteChamp(int champ, bool juste);
    /// Marks both fields of a typed pair: green when the answer is right. When it is wrong, a field turns
    /// red only when it is wrong in itself, and else keeps its colour. The total is right when it counts the
    /// outcomes of the device or is the denominator of the key; the chances are right when the total
    /// alone is wrong and they go with one of those two totals.
    void teintePaire(Fraction reponse, bool juste);
    /// The event's probability, as its bank writes it.
    Fraction cle() const { return evenement.rep; }

    Clavier& clavier;
    PieceRef correction;

private:
    /// Also the frame of the exercise piece that shows it.
    enum class Dispositif { Roue = 2, De, Lettres, Tableau, Cartes, Urne };

    std::optional<Bandeau> bandeau() const final { return contreLeTitre(0.12); }
    void loadExo() final;
    void setQuestionExo() final;
    Tween& exitCorrection() final;
    std::vector<PieceRef> pieces() const final { return {exercice, clavier.clavier01}; }

    /// The device of the current question.
    Dispositif choix12() const { return arrayQuestions.at(numQuestion - 1); }
    const BanqueProba& banque() const;
    /// Returns the number of outcomes of the device shown.
    int setDispositif(const QuestionProba& question);
    void stopDispositif();
    void entreeClavier();
    void checkRep();
    void valide(Fraction reponse);

    Dispositifs& dispositifs;
    const PremierTirage premierTirage;
    const BanquesProba banques;
    std::vector<Dispositif> arrayQuestions;
    EvenementProba evenement;
    /// Of the device of the current question.
    int nbIssues = 0;
};

} // namespace pof
