#include "tests/soak/Starts.h"

#include "assets/screens/Catalogue.h"
#include "common/Nombres.h"

namespace pof::test {
namespace {

int levelsOf(int numExo) {
    return numExo == 23 ? 2 : numExo == 32 || numExo == 33 ? 3 : 1;
}

void addExercise(std::vector<Start>& starts, int numExo) {
    const std::string name = numerote("exercise ", numExo);
    starts.push_back({name, [numExo](Pupil& pupil) { pupil.open(numExo); }});
    for (int level = 2; level <= levelsOf(numExo); ++level)
        starts.push_back({name + numerote(", level ", level),
                          [numExo, level](Pupil& pupil) { pupil.start(numExo, 5, level); }});
}

} // namespace

std::vector<Start> allStarts() {
    std::vector<Start> starts{{"main menu", [](Pupil&) {}}};
    for (int level = 1; level <= nbNiveaux; ++level)
        for (int rank = 1; rank <= exercicesParNiveau; ++rank)
            addExercise(starts, 10 * level + rank);
    return starts;
}

} // namespace pof::test
