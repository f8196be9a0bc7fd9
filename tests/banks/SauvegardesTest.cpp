#include "banks/Sauvegardes.h"

#include "platform/JsonStores.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pof {
namespace {

class Stored : public testing::Test {
protected:
    void write(const char* name, const char* json) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    QTemporaryDir folder;
    JsonStores stores{folder.path()};
};

TEST_F(Stored, ProgressSurvivesARestartUntilItIsErased) {
    Sauvegardes first(stores);
    EXPECT_EQ(first.scoreQuiz(), "-");
    EXPECT_EQ(stores.load("zelboSO").size(), 8U);
    first.noteExemple(6, 2, 3, true);
    first.noteQuiz(7);
    EXPECT_EQ(stores.load("zelboSO").at("scrabble"), Stores::Value(std::vector{0, 0, 3, 0, 0, 1}));

    Sauvegardes second(stores);
    EXPECT_EQ(second.bilan(6), (BilanCategorie{{0, 3, 0, 0}, 1}));
    second.effaceBilans();
    EXPECT_EQ(Sauvegardes(stores).bilan(6), BilanCategorie{});
    EXPECT_EQ(Sauvegardes(stores).scoreQuiz(), "70%");
}

TEST_F(Stored, DamagedStoreKeepsWhatIsSound) {
    const std::pair<const char*, BilanCategorie> cases[] = {
        {R"({"exist":true,"de":[0,1,2,0,0,1],"piece":"x","roue":[1]})", {{1, 2, 0, 0}, 1}},
        {R"({"de":[0,1,2,0,0,1],"exist":true,"piece":[0,1,)", {{1, 2, 0, 0}, 1}},
        {R"({"exist":true,"de":[0,1,9,-2,"a",3]})", {{1, 0, 0, 0}, 1}},
        {R"({"exist":true,"de":[0,1,1,1,1,1e30]})", {{1, 1, 1, 1}, 0}},
        {R"({"exist":false,"de":[0,1,2,0,0,1]})", {}},
        {R"({"exist":true,"de":[0,1,2]})", {}},
        {"[1,2]", {}},
        {"\xFF\xFE,", {}},
        {"", {}},
    };
    for (const auto& [json, expected] : cases) {
        write("zelboSO.json", json);
        const Sauvegardes sauvegardes(stores);
        EXPECT_EQ(sauvegardes.bilan(1), expected) << json;
        EXPECT_EQ(sauvegardes.bilan(2), BilanCategorie{}) << json;
    }
    for (const char* json : {R"({"exist":true,"score":70})", R"({"exist":true,"score":"250%"})"}) {
        write("zelboQuizSO.json", json);
        EXPECT_EQ(Sauvegardes(stores).scoreQuiz(), "-") << json;
    }
}

TEST_F(Stored, FolderThatCannotBeWrittenLeavesProgressInMemory) {
    write("file", "");
    JsonStores blocked(folder.filePath("file/stores"));
    Sauvegardes sauvegardes(blocked);
    sauvegardes.noteQuiz(10);
    EXPECT_EQ(sauvegardes.scoreQuiz(), "100%");
    EXPECT_EQ(Sauvegardes(blocked).scoreQuiz(), "-");
}

} // namespace
} // namespace pof
