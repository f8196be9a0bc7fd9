/*
 * Turns each fault that the layout checks find on the stage into a test failure of its own, so one
 * bad screen reports them one by one. `snapshot` joins these checks and may add a picture. The
 * rest serves the tests around them: the shared options that `main` fills before the run, access
 * to files under `folder()`, and long texts to store and compare.
 */
#include "tests/support/Played.h"

#include "tests/support/Audit.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace pof::test {

Options& options() {
    static Options shared;
    return shared;
}

void Played::expectGoodLayout(const std::string& what) {
    for (const std::string& fault : layoutFaults(stage()))
        ADD_FAILURE() << what << ": " << fault;
}

void Played::expectNoTextOverText(const std::string& what) {
    for (const std::string& fault : textsOverTexts(stage()))
        ADD_FAILURE() << what << ": " << fault;
}

void Played::snapshot(const std::string& name) {
    expectGoodLayout(name);
    for (const std::string& fault : poorContrasts(stage()))
        ADD_FAILURE() << name << ": hard to read, " << fault;
    // Pieces that move, such as items being shuffled, may pass over one another.
    if (stage().idle())
        expectNoTextOverText(name);
    // The checks above run either way; without a folder for pictures, neither the picture nor the
    // list of small things is made.
    if (options().screenshots.empty())
        return;
    savePicture(options().screenshots / (name + ".png"));
    for (const std::string& thing : smallThings(stage()))
        std::cout << name << ": small, " << thing << '\n';
}

void Played::writeFile(const std::string& path, const std::string& content) {
    // The path is joined as plain text, so it must begin with a slash.
    std::ofstream(folder().string() + path, std::ios::binary) << content;
}

std::string Played::readFile(const std::string& path) const {
    std::ostringstream content;
    content << std::ifstream(folder().string() + path, std::ios::binary).rdbuf();
    return content.str();
}

const std::array<std::string, 2>& longJsonValues() {
    static const std::array<std::string, 2> values = [] {
        std::string list = "[0";
        // One digit per number: a million digits, 999,999 commas and two brackets make 2,000,001
        // bytes.
        for (int n = 1; n < 1'000'000; ++n)
            list += ',' + std::to_string(n % 10);
        return std::array{'"' + std::string(2'000'000, 'x') + '"', list + ']'};
    }();
    return values;
}

std::string parting(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return "";
    // For "abcd" against "abXd" this is 2. If one text begins with the whole of the other, it is
    // the shorter length, where `substr` still gives an empty text.
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(actual, expected).in1 - actual.begin());
    return "at byte " + std::to_string(at) + " of " + std::to_string(actual.size()) + ": " +
           actual.substr(at, 40) + " where " + std::to_string(expected.size()) + " bytes hold " +
           expected.substr(at, 40);
}

} // namespace pof::test
