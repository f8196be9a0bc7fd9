/*
 * Builds the list of scripted moments that the bench plays, and a tour of the exercises. Small
 * functions return steps, closures that drive a Pupil later; each moment pairs the steps that
 * bring the app to a state with the steps that are timed from there.
 */
#include "tests/bench/Moments.h"

#include "common/Nombres.h"

#include <algorithm>

namespace pof::test {
namespace {

using Steps = std::function<void(Pupil&)>;

Steps starting(int numExo, int nbQuestions = 5) {
    // Captured by value, since the steps run long after this call has returned.
    return [=](Pupil& pupil) { pupil.start(numExo, nbQuestions); };
}

/// An empty path is a tap anywhere.
Steps tapping(std::vector<std::string> paths, int times = 1) {
    // The closure owns the paths, so it can be copied and replayed for several runs.
    return [paths = std::move(paths), times](Pupil& pupil) {
        for (int time = 0; time < times; ++time)
            for (const std::string& path : paths)
                path.empty() ? pupil.tapAnywhere() : pupil.tap(path);
    };
}

Steps openingExercise12(int category) {
    return [=](Pupil& pupil) {
        pupil.open(12);
        pupil.tap(numerote("cat", category));
    };
}

Steps throwing(const char* device, Seconds wait) {
    return [=](Pupil& pupil) {
        for (int time = 0; time < 3; ++time) {
            pupil.touch(device);
            pupil.wait(wait);
        }
    };
}

// The deck shows while the button is held, so press and release are sent apart instead of as one
// tap.
void holdTheDeck(Pupil& pupil) {
    pupil.stage().pointer.press(pupil.centre("BtCartes12"));
    pupil.wait(1s);
    pupil.stage().pointer.release(pupil.centre("BtCartes12"));
    pupil.wait(0.2s);
}

void answerAllOfExercise11(Pupil& pupil) {
    pupil.start(11);
    const auto rows = pupil.files().read("/data/CM1/exercice11.xml").value();
    for (int question = 1; question <= 5; ++question) {
        // A tap leads from one question to the next. The tap after the fifth answer is left to
        // watchTheFireworks, so that the fireworks start inside the timed part.
        if (question > 1)
            pupil.tapAnywhere();
        // Questions come in an order the script does not know, so the row is found by the text on
        // screen, which must match the file's first cell exactly.
        const auto row =
            std::ranges::find(rows, pupil.text("Exo11/val"), [](const auto& r) { return r.at(0); });
        pupil.tap(row->at(1) == "true" ? "Bt11Oui" : "Bt11Non");
    }
}

void watchTheFireworks(Pupil& pupil) {
    pupil.tapAnywhere();
    pupil.wait(3s);
}

} // namespace

std::vector<Moment> moments() {
    // The app opens on its main menu, so nothing has to be done to reach it.
    const Steps home = [](Pupil&) {};
    return {
        {"menus coming in", home, tapping({"MenuP/bt03", "bt33", "ClipExit/bt"})},
        {"showcase", home, tapping({"btPlus", "a9", "Detail/btClose", "btClose"})},
        {"confirm box", starting(13), tapping({"ClipExit/bt", "btContinuer"})},
        {"wheel", openingExercise12(3), throwing("roue", 2s)},
        {"six devices and a keypad", starting(23, 10), tapping({"t1", "fond2", "t7", "tValide", ""}, 9)},
        {"white wash", starting(21, 10), tapping({"Exo21/c1", "Exo21/btValider", ""}, 9)},
        {"card draw", openingExercise12(7), throwing("carte1", 2s)},
        {"whole deck", openingExercise12(7), holdTheDeck},
        {"two dice", starting(34), throwing("Cube", 1s)},
        {"glowing choices", starting(22), tapping({"Exo22/bt1", "Exo22/bt2", "btValider", ""}, 9)},
        // No fraction of the first level is 0 or 1, so one marble is always wrong.
        {"glowing bag", starting(32), tapping({"btPlus", "btValider", ""})},
        {"800 confetti", answerAllOfExercise11, watchTheFireworks},
    };
}

void visitEveryExercise(Pupil& pupil) {
    // Exercise 12 is missing here because it opens by category and is left without a confirm box;
    // it is visited after the loop.
    for (const int numExo : {11, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35}) {
        pupil.start(numExo);
        pupil.quitAndConfirm();
    }
    openingExercise12(7)(pupil);
    holdTheDeck(pupil);
    pupil.tap("ClipExit/bt");
}

} // namespace pof::test
