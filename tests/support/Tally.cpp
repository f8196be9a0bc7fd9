/*
 * Keeps its own count of questions and right answers, and compares what the series shows and plays
 * with it. Call `marked` once after each question and `ended` once after the last: each wants
 * exactly the verdict sounds due since the call before, so a skipped or repeated call fails.
 */
#include "tests/support/Tally.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace pof::test {
namespace {

/// Rounded half up, worked out apart from the app's own arithmetic.
int percent(int rights, int total) {
    // In whole numbers, with `total` above 0: 2 of 3 gives 403 / 6 = 67, and 1 of 8 gives 208 / 16
    // = 13.
    return (200 * rights + total) / (2 * total);
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

Tally::Tally(Pupil& pupil, int nbQuestions) : pupil(pupil), nbQuestions(nbQuestions), seen(pupil.sounds) {}

std::vector<std::string> Tally::heard() {
    // A test may clear the sounds in between: all that it has heard since is then new.
    const auto& all = pupil.sounds;
    const bool kept = all.size() >= seen.size() && std::equal(seen.begin(), seen.end(), all.begin());
    std::vector<std::string> verdicts;
    for (auto sound = all.begin() + (kept ? std::ssize(seen) : 0); sound != all.end(); ++sound)
        if (*sound == "Juste" || *sound == "Faux" || *sound == "End")
            verdicts.push_back(*sound);
    seen = all;
    return verdicts;
}

void Tally::marked(bool right) {
    ++asked_;
    rights += right ? 1 : 0;
    SCOPED_TRACE("question " + std::to_string(asked_) + ", shown " + (right ? "right" : "wrong"));
    EXPECT_THAT(heard(), testing::ElementsAre(right ? "Juste" : "Faux"));
    const char* bar = pupil.find("Infos33") ? "Infos33" : "Infos11";
    // Without a top bar, only the sound is checked.
    if (!pupil.find(bar))
        return;
    const std::string path(bar);
    // `val2` brings its own slash: question 3 of 10 reads "03" and "/10".
    EXPECT_EQ(pupil.text(path + "/val1") + pupil.text(path + "/val2"),
              twoDigits(asked_) + "/" + twoDigits(nbQuestions));
    const int shown = percent(rights, asked_);
    EXPECT_EQ(pupil.text(path + "/scores/val"), std::to_string(shown) + "%");
    EXPECT_DOUBLE_EQ(pupil.piece(path + "/scores/barre").width(), 1.5 * shown);
}

void Tally::ended() {
    SCOPED_TRACE("the end screen");
    EXPECT_EQ(asked_, nbQuestions);
    EXPECT_THAT(heard(), testing::ElementsAre("End"));
    const int shown = percent(rights, nbQuestions);
    EXPECT_EQ(pupil.text("FinExo/scoreT"), std::to_string(shown) + " %");
    // Stars follow the rounded percentage: 74 gives three, 75 gives four and confetti, and only
    // 100 gives five.
    const int stars = shown == 0 ? 0 : shown < 25 ? 1 : shown < 50 ? 2 : shown < 75 ? 3 : shown < 100 ? 4 : 5;
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(pupil.sees("FinExo/fiveStars/s" + std::to_string(star)), star <= stars) << "star " << star;
    EXPECT_EQ(pupil.sees("confettis"), shown >= 75);
}

} // namespace pof::test
