#pragma once

#include "assets/Plateau.h"
#include "tests/support/BareStage.h"

#include <cmath>
#include <map>

namespace pof::test {

/// An empty stage with the assets, recorded sounds and seeded chance, for tests of a device alone.
class BarePlateau : public BareStage, private Audio {
protected:
    void tap(const Piece& piece) {
        pointer.press(piece.stageBox().centre());
        pointer.release(piece.stageBox().centre());
    }
    void ticks(int count) { wait(count * Clock::tickLength, Clock::tickLength); }

    std::vector<std::string> sounds;
    std::vector<std::string> stoppedSounds;
    const Assets assets;
    Sons sons{*this};
    Hasard hasard{1};
    const Plateau plateau{stage, assets, sons, hasard};

private:
    Channel play(std::string_view name) override {
        sounds.emplace_back(name);
        return static_cast<Channel>(sounds.size());
    }
    void stop(Channel channel) override {
        if (channel != 0)
            stoppedSounds.push_back(sounds.at(channel - 1));
    }
};

/// Pearson's statistic of `counts` against equal shares of `outcomes`.
template <class Counts>
double chiSquared(const Counts& counts, std::size_t outcomes) {
    double draws = 0;
    for (const auto& [outcome, count] : counts)
        draws += count;
    const double expected = draws / static_cast<double>(outcomes);
    double chi2 = 0;
    for (const auto& [outcome, count] : counts)
        chi2 += (count - expected) * (count - expected) / expected;
    return chi2;
}

/// Fails unless `draw` gives `outcomes` different values, all equally often (a chi-squared test).
template <class Draw>
void expectUniform(std::size_t outcomes, int draws, Draw draw) {
    std::map<decltype(draw()), int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[draw()];
    EXPECT_EQ(counts.size(), outcomes);
    const double chi2 = chiSquared(counts, outcomes);
    // Five standard deviations above the mean.
    const auto freedom = static_cast<double>(outcomes - 1);
    EXPECT_LT(chi2, freedom + 5 * std::sqrt(2 * freedom)) << testing::PrintToString(counts);
}

} // namespace pof::test
