#pragma once

#include "banks/FichiersQuestions.h"
#include "exercises/flow/Exercice.h"

namespace pof {

/// The flow of the eleven question series: menu, questions, corrections, end screen.
///
/// An exercise writes three steps, and calls the flow back as it goes:
///  - `loadExo` brings in its pieces, then calls `questionSuivante` (or `importExo`, which does);
///  - `setQuestionExo` shows a question; its answer calls `prendReponse`, `noteReponse`, `majScore`,
///    and `attendSuite` once the correction is in place;
///  - `exitCorrection` takes the correction away.
class Serie : public Exercice {
public:
    /// `nbNiveaux` is the number of buttons of the menu's level box, if it has one.
    Serie(const Contexte& contexte, int numExo, int nbNiveaux = 0)
        : Exercice(contexte, numExo), nbNiveaux(nbNiveaux) {}

    void setListenerMenu() override;

protected:
    /// The top bar's height and the ordinate where it rests, in window heights.
    struct Bandeau {
        double hauteur;
        double y;
    };
    static constexpr double partDuTitre = 0.15;
    static constexpr Bandeau sousLeTitre(double hauteur) { return {hauteur, partDuTitre + hauteur / 2}; }
    static constexpr Bandeau contreLeTitre(double hauteur) {
        return {hauteur, 0.8 * partDuTitre + hauteur / 2};
    }

    /// Nothing for a series without a top bar.
    virtual std::optional<Bandeau> bandeau() const { return sousLeTitre(0.13); }
    /// Shows question `numQuestion` and arms its controls.
    virtual void setQuestionExo() = 0;
    /// Returns the tween at whose end the series goes on; the flow gives it its completion.
    virtual Tween& exitCorrection() = 0;

    void questionSuivante();
    /// The answer is given: the quit button does nothing until the next question.
    void prendReponse() { btQuitte().disarm(); }
    /// Counts the answer and plays its sound.
    void noteReponse(bool juste);
    void majScore();
    /// From now on a tap anywhere calls `suiteExo`.
    void attendSuite();
    virtual void suiteExo();
    /// Brings in the end screen.
    virtual void bilanExo();

    /// Reads and shuffles a question file, then sets the first question; or shows the error box, which
    /// tells a file that cannot be read from one that holds too few questions for the series.
    template <class Question>
    void importExo(QuestionFiles& fichiers, std::vector<Question>& arrayExo) {
        auto lues = lireFichier<Question>(fichiers);
        if (!lues)
            return afficheErreur(ErreurFichier::Illisible);
        if (std::ssize(*lues) < nbQuestions)
            return afficheErreur(ErreurFichier::TropCourt);
        arrayExo = std::move(*lues);
        hasard.melange(arrayExo);
        questionSuivante();
    }

    /// Slides `exercice` in, from the level of the title to the ordinate `y`.
    Tween& entreeExercice(double y) { return entree(exercice, {largeurScene / 2, cadre.titre->y()}, y); }

    void stopExo() override;

    const int& niveau = cadre.niveau;
    int& nbQuestions = cadre.nbQuestions;
    int numQuestion = 0; ///< From 1; 0 before the first question.
    int score = 0;       ///< Right answers so far.
    PieceRef topExo;

private:
    void demarre() final;
    void setTopExo(const Bandeau& place);
    void finSerie();
    Tween& exitFinExo(Seconds duree);
    void refaireExo();
    void quitterExo();
    void afficheErreur(ErreurFichier erreur);
    void exitError();

    const int nbNiveaux;
    PieceRef finExo;
};

} // namespace pof
