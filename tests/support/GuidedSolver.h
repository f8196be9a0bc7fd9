#pragma once

#include "tests/support/Pupil.h"

namespace pof::test {

/// Knows the right answer to every page of a guided activity (24, 34 or 35), and has a pupil give it.
class GuidedSolver {
public:
    GuidedSolver(Pupil& pupil, int numExo) : numExo(numExo), pupil(pupil) {}

    /// The number of the end page.
    static int lastPage(int numExo) { return numExo == 24 ? 13 : numExo == 34 ? 11 : 14; }
    int page() const;
    /// Starts the activity and solves its pages up to that one.
    void reach(int target);
    /// Gives the right answer to the page on display, if it asks for one.
    void solve();
    void next() { pupil.tap("btSuite"); }

    /// Empties the field that has the keys, then types into it.
    void type(const std::string& digits);
    /// Types "7", or "1/6" into two fields, and validates.
    void answer(const std::string& fields);
    /// Writes the right sum into the first `count` empty cells of the table.
    void fillTable(int faces, int count);
    /// Drags the label that shows this text onto a slot.
    void place(const std::string& label, const std::string& slot);

    // Exercise 24.
    void formFraction(const std::string& numerator, const std::string& denominator);

    // Exercise 34.
    void throwDice();
    /// How often the table says that the sum came out.
    int count(int sum) const;
    /// From the rarest to the most frequent.
    std::vector<int> sumsByCount() const;

    // Exercise 35.
    /// Fills the slots in order, and validates.
    void placeAll(const std::vector<std::string>& labels);
    /// The labels of the tree's leaves, for first branches with these letters.
    static std::vector<std::string> outcomes(std::string_view letters);
    void buildTree(int first, int second);

    const int numExo;

private:
    void solve24();
    void solve34();
    void solve35();
    void choose(std::initializer_list<int> items);
    void setStepper(const std::string& stepper, int value);

    Pupil& pupil;
};

} // namespace pof::test
