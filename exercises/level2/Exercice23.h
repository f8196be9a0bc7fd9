#pragma once

#include "exercises/flow/SerieProba.h"

namespace pof {

/// How many chances out of how many?
class Exercice23 : public SerieProba {
public:
    Exercice23(const Contexte& contexte, Dispositifs& dispositifs, Clavier& clavier)
        : SerieProba(contexte, ExoProba::Chances, dispositifs, clavier, PremierTirage::AuToucher) {}

private:
    void setClavier() override;
    ReponseProba lireReponse() const override;
    void corrige(Fraction reponse, bool juste) override;
};

} // namespace pof
