/*
 * Reads every named sound from the embedded resources as 16-bit samples and checks its loudness
 * and its two ends.
 */
#include "common/Sons.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace pof {
namespace {

TEST(Sounds, EachIsEmbeddedAudibleUnclippedAndEndsInSilence) {
    constexpr int waveHeader = 44;
    for (const std::string_view name : nomsDesSons) {
        SCOPED_TRACE(name);
        QFile file(":/sounds/" + QString::fromUtf8(name) + ".wav");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll().mid(waveHeader);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), 2 * samples.size());

        // The projection ranks samples by size but max returns the sample itself, perhaps
        // negative, hence the outer abs. Working in int leaves room for 32768, the size of the
        // lowest sample.
        const int peak = std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
        EXPECT_GT(peak, 4000);
        EXPECT_LT(peak, 30000);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

} // namespace
} // namespace pof
