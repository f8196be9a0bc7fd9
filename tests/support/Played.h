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
    /// Both, the second once nothing moves, and a picture of that name if pictures are asked for.
    void snapshot(const std::string& name);
    /// Replaces a file of `folder`, such as "/data/CM1/exercice11.xml" or "/stores/zelboSO.json".
    void writeFile(const std::string& path, const std::string& content);
};

} // namespace pof::test
