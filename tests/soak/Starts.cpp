/*
 * Builds the list of places from which a random game can begin, each a name and a function that
 * leads there from the main menu. The exercises come from a level and a rank, and three of them
 * are added again page by page.
 */
#include "tests/soak/Starts.h"

#include "assets/screens/Catalogue.h"
#include "common/Nombres.h"
#include "tests/support/GuidedSolver.h"

namespace pof::test {
namespace {

int levelsOf(int numExo) {
    return numExo == 23 ? 2 : numExo == 32 || numExo == 33 ? 3 : 1;
}

void addExercise(std::vector<Start>& starts, int numExo) {
    const std::string name = numerote("exercise ", numExo);
    starts.push_back({name, [numExo](Pupil& pupil) { pupil.open(numExo); }});
    // The plain start stands for level 1, so exercise 32 gets three starts and exercise 23 two.
    for (int level = 2; level <= levelsOf(numExo); ++level)
        starts.push_back({name + numerote(", level ", level),
                          [numExo, level](Pupil& pupil) { pupil.start(numExo, 5, level); }});
}

void addPages(std::vector<Start>& starts, int numExo) {
    for (int page = 1; page <= GuidedSolver::lastPage(numExo); ++page)
        starts.push_back({numerote("exercise ", numExo) + numerote(", page ", page),
                          [numExo, page](Pupil& pupil) { GuidedSolver(pupil, numExo).reach(page); }});
}

void startWithoutQuestionFiles(Pupil& pupil) {
    // The folder must go before the exercise starts, so that its questions are not found.
    std::filesystem::remove_all(pupil.folder() / "data");
    pupil.start(31);
}

} // namespace

std::vector<Start> allStarts() {
    std::vector<Start> starts{{"main menu", [](Pupil&) {}},
                              {"the question-file alert", startWithoutQuestionFiles}};
    for (int level = 1; level <= nbNiveaux; ++level)
        for (int rank = 1; rank <= exercicesParNiveau; ++rank)
            addExercise(starts, 10 * level + rank);
    for (const int numExo : {24, 34, 35})
        addPages(starts, numExo);
    // The soak program picks a start by the seed modulo the size of this list, so adding or moving
    // an entry changes what a given seed plays.
    return starts;
}

} // namespace pof::test
