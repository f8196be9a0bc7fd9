#pragma once

#include "exercises/flow/Exercice.h"
#include "exercises/flow/GlisserDeposer.h"
#include "exercises/flow/Juges.h"
#include "exercises/flow/TableDesSommes.h"

namespace pof {

/// What happens when a page is solved.
struct Reussite {
    bool compte = true; ///< Whether `progression` moves on.
    bool sonore = true;
    Seconds fonduValider = 0.3s;
    Seconds fonduSuite = 0.3s;
    Seconds fonduLecon = 0.3s;
};

/// A page answered on a keypad of one or two fields.
struct QuestionClavier {
    std::string clavier; ///< The keypad's asset.
    Juge juge;
    bool videSonore = true; ///< Whether validating an empty field sounds like a wrong answer.
    Reussite reussite = {};
    Callback siJuste = {};
};

/// The flow of the three guided activities: a fixed sequence of pages, each a frame of one clip, then the
/// end page. An activity is its list of pages: `etape` sets each one up, usually as one of the kinds below.
/// Whatever it arms on a page's pieces goes with them.
class ActiviteGuidee : public Exercice {
public:
    ActiviteGuidee(const Contexte& contexte, int numExo, Clavier& clavier)
        : Exercice(contexte, numExo), clavier(clavier) {}

protected:
    /// Sets up step `numero`, which is on the page `numero` + 1; step 0 is for free play. The next button is
    /// armed already, so a page that only informs needs nothing.
    virtual void etape(int numero) = 0;
    /// Called when any page is left, also by quitting, to stop what its pieces do not own.
    virtual void quittePage() {}

    void pageClavier(const QuestionClavier& question);
    void pageTableau(const TableDesSommes::Consigne& consigne);
    /// A page with its own inputs, which `check` judges at each tap on `btValider`.
    void pageAValider(Callback check);

    /// Hides the next button and the answer label until `resout`.
    void poseQuestion();
    void resout(const Reussite& reussite = {});
    /// Writes the heading of the answer label.
    void felicite(std::string message) { exercice["valEtape"].field("val").setText(std::move(message)); }

    GlisserDeposer etiquettes{*this};

private:
    void loadExo() final;
    void stopExo() final;
    void etapeSuivante();
    void armeSuite();
    void pageDeFin();
    void quitterExo();

    void poseClavier(const std::string& asset, Callback check);
    void retireClavier();
    void checkClavier(const QuestionClavier& question);
    void checkTableau();

    Clavier& clavier;
    TableDesSommes table{*this, clavier};
};

} // namespace pof
