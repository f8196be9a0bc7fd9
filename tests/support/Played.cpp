#include "tests/support/Played.h"

#include "tests/support/Audit.h"

#include <fstream>
#include <iostream>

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
    // Pieces that move, such as items being shuffled, may pass over one another.
    if (stage().idle())
        expectNoTextOverText(name);
    if (options().screenshots.empty())
        return;
    savePicture(options().screenshots / (name + ".png"));
    for (const std::string& thing : smallThings(stage()))
        std::cout << name << ": small, " << thing << '\n';
}

void Played::writeFile(const std::string& path, const std::string& content) {
    std::ofstream(folder().string() + path, std::ios::binary) << content;
}

} // namespace pof::test
