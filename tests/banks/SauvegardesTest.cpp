/*
 * Checks that progress and quiz scores are kept in JSON stores, and that a damaged store still
 * gives what can be read. Tests write raw text in a temporary folder, build a Sauvegardes on it
 * and compare its answers, or the file it writes. A restart is played by building a second
 * Sauvegardes on the same stores.
 */
#include "banks/Sauvegardes.h"

#include "platform/JsonStores.h"
#include "tests/support/Played.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>

namespace pof {
namespace {

using namespace std::chrono_literals;

// The folder is declared before the stores because their initialiser uses its path.
class Stored : public testing::Test {
protected:
    // The file closes when the helper returns, so the text is on disk before any store reads it.
    void write(const char* name, const std::string& json) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json.data(), static_cast<qint64>(json.size()));
    }
    std::string read(const char* name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }

    QTemporaryDir folder;
    JsonStores stores{folder.path()};
};

TEST_F(Stored, ProgressSurvivesARestartUntilItIsErased) {
    Sauvegardes first(stores);
    EXPECT_EQ(first.scoreQuiz(), "-");
    // With nothing saved yet, construction writes the defaults: "exist" and one list for each of
    // seven devices.
    EXPECT_EQ(stores.load("zelboSO").size(), 8U);
    first.noteExemple(6, 2, 3, true);
    first.noteQuiz(7);
    // A list has six slots: the first stays 0 here, the next four are the counts and the last is
    // the flag. Level 2 with 3 therefore fills the third slot, and true sets the last one to 1.
    EXPECT_EQ(stores.load("zelboSO").at("scrabble"), Stores::Value(std::vector{0, 0, 3, 0, 0, 1}));

    Sauvegardes second(stores);
    EXPECT_EQ(second.bilan(6), (BilanCategorie{{0, 3, 0, 0}, 1}));
    second.effaceBilans();
    EXPECT_EQ(Sauvegardes(stores).bilan(6), BilanCategorie{});
    // Erasing the results leaves the quiz score alone, as it is kept in another store.
    EXPECT_EQ(Sauvegardes(stores).scoreQuiz(), "70%");
}

TEST_F(Stored, DamagedStoreKeepsWhatIsSound) {
    // Members read before the first fault are kept and later ones dropped, even whole ones. In a
    // readable list, 9, -2 and "a" each become 0 without spoiling their neighbours, while a list
    // of the wrong length is ignored. An "exist" of false discards everything, but one lost to
    // damage does not. Commas and brackets inside a string must not be taken for structure.
    const std::pair<const char*, BilanCategorie> cases[] = {
        {R"({"exist":true,"de":[0,1,2,0,0,1],"piece":"x","roue":[1]})", {{1, 2, 0, 0}, 1}},
        {R"({"de":[0,1,2,0,0,1],"exist":true,"piece":[0,1,)", {{1, 2, 0, 0}, 1}},
        {R"({"exist":true,"de":[0,1,9,-2,"a",3]})", {{1, 0, 0, 0}, 1}},
        {R"({"exist":true,"de":[0,1,1,1,1,1e30]})", {{1, 1, 1, 1}, 0}},
        {R"({"exist":false,"de":[0,1,2,0,0,1]})", {}},
        {R"({"exist":true,"de":[0,1,2]})", {}},
        {"[1,2]", {}},
        {R"({"exist":true,"de":[0,1,2,0,0,1])", {{1, 2, 0, 0}, 1}},
        {R"({"de":[0,1,2,0,0,1],"exist":tru,"piece":[0,1,0,0,0,1]})", {{1, 2, 0, 0}, 1}},
        {R"({"de":[0,1,2,0,0,1],,"exist":true})", {{1, 2, 0, 0}, 1}},
        {R"({"n":"\",[{\\","de":[0,1,2,0,0,1],"exist":true} and more)", {{1, 2, 0, 0}, 1}},
        {R"({"exist":true,"de":[0,1,2,0,0,1] "piece")", {{1, 2, 0, 0}, 1}},
        {R"({"de":[0,1,2,0,0,1],"exist":true,"n":"cut)", {{1, 2, 0, 0}, 1}},
        // A byte-order mark, as some editors write one.
        {"\xEF\xBB\xBF"
         R"({"exist":true,"de":[0,1,2,0,0,1]})",
         {{1, 2, 0, 0}, 1}},
        {"\xEF\xBB\xBF"
         R"( {"de":[0,1,2,0,0,1],"exist":true,"piece":[0,1,)",
         {{1, 2, 0, 0}, 1}},
        {"\xFF\xFE,", {}},
        {"", {}},
    };
    for (const auto& [json, expected] : cases) {
        write("zelboSO.json", json);
        const Sauvegardes sauvegardes(stores);
        EXPECT_EQ(sauvegardes.bilan(1), expected) << json;
        EXPECT_EQ(sauvegardes.bilan(2), BilanCategorie{}) << json;
        // A second reading must agree with the first, whatever the first may have written back.
        EXPECT_EQ(Sauvegardes(stores).bilan(1), expected) << json << " once written";
    }
    // A score counts only as a percentage in a string, and 250% is out of range.
    for (const char* json : {R"({"exist":true,"score":70})", R"({"exist":true,"score":"250%"})"}) {
        write("zelboQuizSO.json", json);
        EXPECT_EQ(Sauvegardes(stores).scoreQuiz(), "-") << json;
    }
}

TEST_F(Stored, MembersThatTheAppDoesNotUseAreWrittenBackAsTheyWere) {
    // The expected text of the whole file: keys in alphabetical order, no spaces and a final
    // newline.
    const auto store = [](const char* de, const char* piece) {
        return std::string(
                   R"({"autre":{"b":[1.5,"x",null]},"carte":[0,0,0,0,0,0],"cible":[0,0,0,0,0,0],"de":)") +
               de + R"(,"exist":true,"grand":[3000000000,2],"n":-2.5,"piece":)" + piece +
               R"(,"rien":null,"roue":[0,0,0,0,0,0],"scrabble":[0,0,0,0,0,0],"textes":["a","b"],"urne":[0,0,0,0,0,0]})"
               "\n";
    };
    // In another order, with the app's keys missing, and cut short in a member that is lost.
    write("zelboSO.json",
          R"({"textes":["a","b"],"autre":{"b":[1.5,"x",null]},"de":[0,1,2,0,0,1],"exist":true,)"
          R"("grand":[3000000000,2],"n":-2.5,"rien":null,"zut":[0,1,)");
    Sauvegardes sauvegardes(stores);
    sauvegardes.noteExemple(2, 1, 1, true);
    // The note changes only "piece". The missing lists are filled with zeros, and the 3000000000
    // that a 32-bit int cannot hold comes back exact.
    EXPECT_EQ(read("zelboSO.json"), store("[0,1,2,0,0,1]", "[0,1,0,0,0,1]"));
    // An erase empties the store before it writes the defaults.
    sauvegardes.effaceBilans();
    // Unlike a note, an erase also drops the members that the app does not use.
    EXPECT_EQ(read("zelboSO.json"),
              R"({"carte":[0,0,0,0,0,0],"cible":[0,0,0,0,0,0],"de":[0,0,0,0,0,0],"exist":true,)"
              R"("piece":[0,0,0,0,0,0],"roue":[0,0,0,0,0,0],"scrabble":[0,0,0,0,0,0],)"
              R"("urne":[0,0,0,0,0,0]})"
              "\n");

    // Cut short right after a word, whose member is whole.
    write("zelboSO.json", R"({"de":[0,1,2,0,0,1],"exist":true,"n":null)");
    Sauvegardes(stores).noteExemple(2, 1, 1, true);
    EXPECT_THAT(read("zelboSO.json"), testing::HasSubstr(R"("n":null,"piece":[0,1,0,0,0,1])"));

    write("zelboQuizSO.json", R"({"exist":true,"n":1e30,"score":"70%"})");
    Sauvegardes(stores).noteQuiz(3);
    // The new score replaces a better one. The unused number keeps its value, though not its
    // spelling.
    EXPECT_EQ(read("zelboQuizSO.json"), "{\"exist\":true,\"n\":1e+30,\"score\":\"30%\"}\n");
}

TEST_F(Stored, ALongStoreIsReadWholeAndAsFastWhenItIsCutShort) {
    // Each long value is tried whole, then cut at half its length with nothing after it, not even
    // the closing brace.
    for (const std::string& value : test::longJsonValues())
        for (const std::size_t kept : {value.size(), value.size() / 2}) {
            const std::string json = R"({"cible":[0,1,0,0,0,1],"exist":true,"notes":)" +
                                     value.substr(0, kept) +
                                     (kept == value.size() ? R"(,"urne":[0,0,2,0,0,1]})" : "");
            SCOPED_TRACE(json.substr(0, 50) + " of " + std::to_string(json.size()) + " bytes");
            write("zelboSO.json", json);
            const auto start = std::chrono::steady_clock::now();
            const Sauvegardes sauvegardes(stores);
            // About 0.1 s; a reading that parses the text again at each comma takes minutes.
            EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
            // "cible" stands before the long value and survives the cut; "urne" stands after it
            // and is there only when the text is whole.
            EXPECT_EQ(sauvegardes.bilan(4), (BilanCategorie{{1, 0, 0, 0}, 1}));
            EXPECT_EQ(sauvegardes.bilan(5).repondus(), kept == value.size() ? 1 : 0);
            // An unchanged length shows that loading alone does not replace a cut store with the
            // part that could be read.
            EXPECT_EQ(read("zelboSO.json").size(), json.size());
        }
}

TEST_F(Stored, FolderThatCannotBeWrittenLeavesProgressInMemory) {
    write("file", "");
    // A plain file stands where the path needs a folder, so the stores can never be created there.
    JsonStores blocked(folder.filePath("file/stores"));
    Sauvegardes sauvegardes(blocked);
    sauvegardes.noteQuiz(10);
    EXPECT_EQ(sauvegardes.scoreQuiz(), "100%");
    // A new object finds nothing on disk, while the first one still remembers its 100%.
    EXPECT_EQ(Sauvegardes(blocked).scoreQuiz(), "-");
}

} // namespace
} // namespace pof
