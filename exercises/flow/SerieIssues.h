#pragma once

#include "exercises/flow/Serie.h"

namespace pof {

/// What the two series on outcomes (15 and 21) share: a large exercise piece with a validate button
/// of its own, which shrinks to make room for the correction and changes its device under a white wash.
class SerieIssues : public Serie {
public:
    using Serie::Serie;

protected:
    /// Brings in the exercise piece; the first question is set when it is in place.
    void setExercice(const std::string& asset);

    /// Shrinks the exercise piece and moves it up.
    void reduitExercice();
    /// Scores the answer and fades a panel in under the shrunk piece, on frame 1 if right and 2 if wrong.
    void afficheCorrection(const std::string& asset, bool juste);
    /// Starts the exercise piece on its way back to its size and place.
    void agranditExercice(Ease ease);
    /// The panel fades out. When it is gone, the exercise piece is exactly in its place, on its bare frame 1,
    /// so that the next question finds its children fresh.
    Tween& exitPanneau(Seconds duree);

    /// Hidden and disarmed until the exercise shows it.
    PieceRef btValider;
    PieceRef correction;

private:
    void setBtValider();
    /// Where the piece stands when, at that size, its centre is at `yCentre`.
    double yOrigine(double yCentre, Size taille) const;

    Size tailleRepos;
    double yRepos = 0; ///< Of its centre.
};

} // namespace pof
