/*
 * Kills a save after each possible number of bytes and checks that loading then gives one whole
 * store, old or new. The limit and the kill belong to the child process of the death test, so the
 * parent can go on to read the folder.
 */
#ifdef __unix__

#include "platform/JsonStores.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace pof {
namespace {

/// The system signals a write beyond the limit on file sizes, which gives a kill at a chosen byte.
void dieAfterWriting(qint64 bytes) {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(SaveDeathTest, KillAtAnyByteLeavesTheOldStoreOrTheNewOne) {
    // Only single digits differ between the two contents, so the length measured on the first also
    // serves for the second.
    const Stores::Content before{{"de", std::vector{0, 1, 0, 0, 0, 1}}, {"exist", true}};
    const Stores::Content after{{"de", std::vector{0, 1, 3, 0, 0, 2}}, {"exist", true}};
    const QTemporaryDir folder;
    JsonStores stores(folder.path());
    stores.flush("zelboSO", before);
    const qint64 length = QFileInfo(folder.filePath("zelboSO.json")).size();
    ASSERT_GT(length, 0);

    // At the full length no write passes the limit, so the child kills itself after the flush, and
    // only then is the new store expected.
    for (qint64 written = 0; written <= length; ++written) {
        EXPECT_EXIT(
            {
                dieAfterWriting(written);
                stores.flush("zelboSO", after);
                if (written == length)
                    std::raise(SIGKILL);
            },
            testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(stores.load("zelboSO"), written < length ? before : after) << written << " bytes";
    }
}

} // namespace
} // namespace pof

#endif
