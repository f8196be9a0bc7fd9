// One game of the random player; scripts/soak runs many. The seed chooses the start, the window,
// the app's draws and the gestures, so that a game can be played again.

#include "tests/soak/RandomPlayer.h"
#include "tests/soak/Starts.h"

#include <iostream>

namespace {

using namespace pof;
using namespace pof::test;

constexpr std::array<Size, 4> windows{{{1024, 768}, {1280, 800}, {1920, 1080}, {844, 390}}};

/// Visits of every length, each from the start and back to the main menu, in one run of the app.
void playGame(Pupil& pupil, const Start& start, std::uint64_t seed, int gestures) {
    Hasard lengths(seed);
    RandomPlayer player(pupil, ~seed);
    while (gestures > 0) {
        start.reach(pupil);
        const int visit = std::min(gestures, lengths.entier(1, lengths.entier(0, 2) == 0 ? 600 : 40));
        for (int gesture = 0; gesture < visit; ++gesture)
            player.play();
        player.goHome();
        gestures -= visit;
    }
}

void report(const Pupil& pupil, const std::exception& fault, std::uint64_t seed) {
    const auto picture = std::filesystem::temp_directory_path() / ("soak-" + std::to_string(seed) + ".png");
    pupil.savePicture(picture);
    std::cout << "Fault on screen " << pupil.screen() << ": " << fault.what() << "\nOn stage:";
    for (const std::string& name : pupil.onStage())
        std::cout << ' ' << name;
    std::cout << "\nPicture: " << picture.string() << '\n';
}

} // namespace

// The sanitiser asks for this. The system's font library never frees its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

int main(int argc, char* argv[]) {
    const std::vector<Start> starts = allStarts();
    if (argc == 2 && std::string_view(argv[1]) == "--starts") {
        std::cout << starts.size() << '\n';
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: pile-ou-face-soak SEED GESTURES | --starts\n";
        return 2;
    }

    const std::uint64_t seed = std::stoull(argv[1]);
    const Start& start = starts.at(seed % starts.size());
    // Flushed, so that it is there after a crash.
    std::cout << "Seed " << seed << ", from " << start.name << std::endl;
    Pupil pupil(windows.at(seed / starts.size() % windows.size()), seed);
    try {
        playGame(pupil, start, seed, std::stoi(argv[2]));
    } catch (const std::exception& fault) {
        report(pupil, fault, seed);
        return 1;
    }
}
