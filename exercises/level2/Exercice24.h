#pragma once

#include "devices/Tetraedre.h"
#include "exercises/flow/ActiviteGuidee.h"

namespace pof {

/// The guided activity on the four-sided die.
class Exercice24 : public ActiviteGuidee {
public:
    Exercice24(const Contexte& contexte, Clavier& clavier) : ActiviteGuidee(contexte, 24, clavier) {}

private:
    void etape(int numero) override;
    void quittePage() override;

    void pageUnDe();
    void pageDeuxDes();
    /// One select box for each of the right items.
    void pageChoix(const std::vector<int>& items);
    void pageFraction();
    void pageRareOuFrequente();
    void pageChemins();

    Tetraedre& poseDe(Point place);
    void updateTabDe1();
    void updateDe2();
    void videSomme();
    void checkEtape24_4();
    void conclut(bool juste);

    std::vector<std::shared_ptr<Tetraedre>> des;
};

} // namespace pof
