/*
 * Solves the pages of three guided activities through the pupil's own gestures. The current page
 * number picks the answer, and answers that depend on chance are read from the screen. reach links
 * the pages by solving each one before moving on, so an activity can be entered at a chosen page.
 */
#include "tests/support/GuidedSolver.h"

#include "common/Nombres.h"

#include <algorithm>

namespace pof::test {

int GuidedSolver::page() const {
    return pupil.piece(numerote("Exo", numExo)).frame();
}

// Goes forward only: when the page is already at or past the target, nothing is played.
void GuidedSolver::reach(int target) {
    if (pupil.atHome())
        pupil.start(numExo);
    while (page() < target) {
        solve();
        next();
    }
}

void GuidedSolver::solve() {
    // With btSuite in sight the page needs no answer, so calling this twice is harmless and the
    // solvers list only pages that need one.
    if (!pupil.sees("btSuite"))
        numExo == 24 ? solve24() : numExo == 34 ? solve34() : solve35();
}

// The two deletions clear up to two digits left by an earlier answer.
void GuidedSolver::type(const std::string& digits) {
    pupil.touch("tDelete");
    pupil.touch("tDelete");
    for (const char digit : digits)
        pupil.touch(std::string{'t', digit});
}

// For "2/5", 5 is typed in fond2 first, then 2 in fond1. Without a slash the whole text goes into
// the field already selected.
void GuidedSolver::answer(const std::string& fields) {
    const std::size_t slash = fields.find('/');
    if (slash != std::string::npos) {
        pupil.tap("fond2");
        type(fields.substr(slash + 1));
        pupil.tap("fond1");
    }
    type(fields.substr(0, slash));
    pupil.tap("tValide");
}

// The cell in row 2, column 3 is number 23 and receives 5. Only cells still showing "..." use up
// the count, because && skips the decrement for the others.
void GuidedSolver::fillTable(int faces, int count) {
    for (int row = 1; row <= faces; ++row) {
        for (int column = 1; column <= faces; ++column) {
            const std::string cell = numerote("tab/a", 10 * row + column);
            if (pupil.text(cell) == "..." && count-- > 0) {
                pupil.touch(cell);
                type(std::to_string(row + column));
            }
        }
    }
    pupil.settle();
}

// Searches the pieces from number 1, so the label must exist on the page. The offset follows the
// window: at 768 high it is about 8 pixels right and 9 up.
void GuidedSolver::place(const std::string& label, const std::string& slot) {
    int number = 1;
    while (pupil.text(numerote("e", number) + "/val") != label)
        ++number;
    // A little off, as a finger is.
    pupil.drag(numerote("e", number), pupil.centre(slot) + Point{0.01, -0.012} * pupil.stage().size.h);
}

// {3, 2} taps item 3 of the first box and item 2 of the second.
void GuidedSolver::choose(std::initializer_list<int> items) {
    int box = 0;
    for (const int item : items)
        pupil.tap(numerote("c", ++box) + numerote("/bt", item));
    pupil.tap("btValider");
}

void GuidedSolver::formFraction(const std::string& numerator, const std::string& denominator) {
    place(numerator, "c1");
    place(denominator, "c2");
    pupil.tap("btValider");
}

void GuidedSolver::solve24() {
    switch (page()) {
    case 2: return choose({3, 2});
    case 3: return choose({2});
    case 4: return choose({3, 1});
    case 5: return formFraction("3", "4");
    case 7: fillTable(4, 6); return pupil.tap("tValide");
    case 8: return answer("16");
    case 9: return answer("2/5");
    default: return answer("3/10");
    }
}

void GuidedSolver::throwDice() {
    pupil.touch("cible1/Cube");
    pupil.wait(0.6s);
}

// The cells start at the sum 2, so the sum 7 is in cell 5.
int GuidedSolver::count(int sum) const {
    return std::stoi(pupil.text(numerote("tab/ef", sum - 2)));
}

// Rarest first. The sort is stable, so sums with equal counts stay in rising order and the last
// entry is the largest of the most frequent ones: 8 if 6 and 8 tie for the lead.
std::vector<int> GuidedSolver::sumsByCount() const {
    std::vector sums{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::ranges::stable_sort(sums, {}, [this](int sum) { return count(sum); });
    return sums;
}

void GuidedSolver::solve34() {
    switch (page()) {
    case 2: return answer("2/12");
    case 3:
        // The throws go on until the target is gone, however many that takes.
        while (pupil.find("cible1"))
            throwDice();
        return pupil.settle();
    case 4: return answer(deuxChiffres(sumsByCount().back()));
    case 5: pupil.tap("c2"); return pupil.tap("btValider");
    case 6: fillTable(6, 10); return pupil.tap("tValide");
    case 7: return answer("7/6");
    case 8: return answer("36");
    default: return answer("6/36");
    }
}

void GuidedSolver::placeAll(const std::vector<std::string>& labels) {
    int slot = 0;
    for (const std::string& label : labels)
        place(label, numerote("fond", ++slot));
    pupil.tap("btValider");
}

// Grouped by letter, in the order placeAll fills the slots: "TRUC" gives 12 texts, from "(T ;
// Bleu)" to "(C ; Rouge)".
std::vector<std::string> GuidedSolver::outcomes(std::string_view letters) {
    std::vector<std::string> texts;
    for (const char letter : letters)
        for (const char* colour : {"Bleu", "Vert", "Rouge"})
            texts.push_back(std::string{'(', letter} + " ; " + colour + ")");
    return texts;
}

// Reads the value again after each tap and ends only on an exact match, so the stepper must be
// able to reach it.
void GuidedSolver::setStepper(const std::string& stepper, int value) {
    while (std::stoi(pupil.text(stepper + "/val")) != value)
        pupil.tap(stepper + (std::stoi(pupil.text(stepper + "/val")) < value ? "/btPlus" : "/btMoins"));
}

void GuidedSolver::buildTree(int first, int second) {
    setStepper("stepper1", first);
    setStepper("stepper2", second);
    pupil.tap("btValider");
}

// The tree of page 9 has 4 then 3 branches, which agrees with the 12 outcomes placed on page 10.
void GuidedSolver::solve35() {
    switch (page()) {
    case 2: return answer("05");
    case 3: return placeAll({"50", "10", "40", "20", "30"});
    case 6: return answer("10");
    case 8: return answer("2/10");
    case 9: return buildTree(4, 3);
    case 10: return placeAll(outcomes("TRUC"));
    case 11: return answer("1/12");
    case 12: return answer("3/12");
    default: return answer("2");
    }
}

} // namespace pof::test
