#pragma once

#include "common/Color.h"

#include <string>
#include <vector>

// Counts as a pupil does, from the French of an event. It shares no code with the banks, which it checks.
namespace pof::test {

/// One outcome as it is seen: "12" and "rouge", "K", "Dame de Pique" and "noir", "fille externe".
struct Seen {
    std::string label;
    std::string colour;
};

std::string colourName(Color colour);
std::vector<Seen> wholeDeck();
/// From the four counts of a table.
std::vector<Seen> wholeClass(const std::vector<int>& counts);

/// How many outcomes realise "un multiple de 3" or "L'élève choisi est externe". Unknown words throw.
int countFavourable(const std::string& event, const std::vector<Seen>& outcomes);

} // namespace pof::test
