#pragma once

#include "banks/Pioche.h"
#include "banks/issues/QuestionIssues.h"
#include "devices/Dispositifs.h"
#include "exercises/flow/SerieIssues.h"

#include <bitset>
#include <map>

namespace pof {

/// Which outcomes realise this event? The device is there to be played with; what it gives is never read.
class Exercice21 : public SerieIssues {
public:
    Exercice21(const Contexte& contexte, Dispositifs& dispositifs);

private:
    /// The device of a question, which is also the frame of the exercise piece that shows it.
    enum class Genre { De = 2, Roue, Lettres, Jetons, Cartes };

    void loadExo() override;
    void setQuestionExo() override;
    Tween& exitCorrection() override;
    void stopExo() override;

    void setDispositif();
    void stopDispositif();
    void setCases();
    void clicCaseCoche(int rang);
    void checkAllCaseCoche();
    void valide();
    std::vector<std::string> repEleve() const;
    void corrigeCase(int rang);

    /// The device of the current question.
    Genre choix21() const { return arrayQuestions.at(numQuestion - 1); }
    int nbCases() const { return static_cast<int>(question.issues.size()); }
    Piece& caseCoche(int rang) const { return exercice[numerote("c", rang + 1)]; }

    Dispositifs& dispositifs;
    std::map<Genre, Pioche<QuestionIssues>> banques;
    std::vector<Genre> arrayQuestions;
    QuestionIssues question;
    std::bitset<6> cochees; ///< By rank, from 0.
};

} // namespace pof
