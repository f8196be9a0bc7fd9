/*
 * Reads the window size and the picture folder from the command line, then runs the tests.
 */
#include "tests/support/Played.h"

#include <cstdio>
#include <iostream>

// Besides GoogleTest's own options: --size=WIDTHxHEIGHT and --screenshots=FOLDER.
int main(int argc, char* argv[]) {
    // Takes GoogleTest's own options out of `argv`, so the loop meets only the rest; an unknown
    // word ends the run.
    testing::InitGoogleMock(&argc, argv);
    pof::test::Options& options = pof::test::options();
    for (const std::string& word : std::vector<std::string>(argv + 1, argv + argc)) {
        if (word.starts_with("--screenshots=")) {
            options.screenshots = word.substr(word.find('=') + 1);
        } else if (std::sscanf(word.c_str(), "--size=%lfx%lf", &options.window.w, &options.window.h) != 2) {
            std::cerr << "Cannot understand " << word << '\n';
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
