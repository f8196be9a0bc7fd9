#pragma once

#include "exercises/flow/SerieProba.h"

namespace pof {

/// A probability as a fraction, a decimal or a percentage.
class Exercice33 : public SerieProba {
public:
    Exercice33(const Contexte& contexte, Dispositifs& dispositifs, Clavier& clavier)
        : SerieProba(contexte, ExoProba::Probabilite, dispositifs, clavier, PremierTirage::Immediat) {}

private:
    void setClavier() override;
    ReponseProba lireReponse() const override;
    void corrige(Fraction reponse, bool juste) override;

    void afficheEntier(const std::string& texte);
    void afficheFraction(Fraction fraction);
};

} // namespace pof
