#pragma once

#include "common/Nombres.h"
#include "common/Palette.h"
#include "tests/support/Pupil.h"

#include <gmock/gmock.h>

namespace pof::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// From the test program's command line.
struct Options {
    Size window{1024, 768};
    std::filesystem::path screenshots;
};
Options& options();

/// A test that plays the app. In a suite whose name ends in "Tour", it also runs in every window size,
/// and its snapshots are what `scripts/screenshots` writes.
class Played : public testing::Test, public Pupil {
protected:
    Played() : Pupil(options().window) {}

    /// Fails if something is cut, squeezed or off the window.
    void expectGoodLayout(const std::string& what);
    /// Fails if two texts of one screen lie over one another.
    void expectNoTextOverText(const std::string& what);
    /// The layout, the contrast of every text on its ground and, once nothing moves, texts over texts; a
    /// picture of that name if pictures are asked for.
    void snapshot(const std::string& name);
    /// Replaces a file of `folder`, such as "/data/CM1/exercice11.xml" or "/stores/zelboSO.json".
    void writeFile(const std::string& path, const std::string& content);
    std::string readFile(const std::string& path) const;
};

/// Two values of about 2 MB that a store may hold besides the app's own: a text, and a list of a million
/// numbers.
const std::array<std::string, 2>& longJsonValues();

/// Where two long texts first part, with a few bytes of each from there; nothing if they are the same.
std::string parting(const std::string& actual, const std::string& expected);

} // namespace pof::test
