#pragma once

#include "tests/support/Played.h"

namespace pof::test {

/// A pupil in a guided activity.
class Guided : public Played {
protected:
    explicit Guided(int numExo) : numExo(numExo) {}

    int page() const { return piece(numerote("Exo", numExo)).frame(); }
    /// Starts the activity and solves its pages up to that one.
    void reach(int target);
    /// Gives the right answer to the page on display, if it asks for one.
    void solve();
    void next() { tap("btSuite"); }
    /// A snapshot named after the activity and the page.
    void picture(const std::string& state);

    /// Empties the field that has the keys, then types into it.
    void type(const std::string& digits);
    /// Types "7", or "1/6" into two fields, and validates.
    void answer(const std::string& fields);
    /// Each answer must get its message and the sound of a wrong answer, and leave the page unsolved.
    void expectRefused(std::initializer_list<std::pair<std::string, std::string>> answers);
    /// Writes the right sum into the first `count` empty cells of the table.
    void fillTable(int faces, int count);
    /// Drags the label that shows this text onto a slot.
    void place(const std::string& label, const std::string& slot);
    bool solved() const { return sees("valEtape") && sees("btSuite") && canTouch("btSuite"); }

    /// Plays to the end page with a picture of every page, before and after it is solved.
    /// Returns the frame of the progress bar as each page is left.
    std::vector<int> tour();
    void expectQuitWorksOnEveryPage();

private:
    virtual void giveRightAnswer() = 0;

    int numExo;
};

} // namespace pof::test
