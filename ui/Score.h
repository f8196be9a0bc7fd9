#pragma once

#include "ui/FeuArtifice.h"

namespace pof {

int pourcentage(int justes, int total);
int nombreEtoiles(int pourcentage);
Color couleurBarre(int pourcentage);

/// Writes the counter and the running score into a top bar, and the result into an end screen.
class Score : Plateau {
public:
    explicit Score(const Plateau& plateau) : Plateau(plateau), feuArtifice(plateau) {}

    static void majNumQuestion(Piece& topExo, int numQuestion, int nbQuestions);
    static void videScore(Piece& topExo);
    void majScore(Piece& topExo, int pourcentage);
    /// Counts `scoreT` up and brings in the stars of `fiveStars`; fireworks follow from 75 %.
    void afficheEtoileEtScore(Piece& finExo, int pourcentage);

private:
    void compte(TextField& champ, double depart, int arrivee, Seconds duree, const std::string& unite);

    FeuArtifice feuArtifice;
};

} // namespace pof
