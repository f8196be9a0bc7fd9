/*
 * Checks how question files become playable rows, and what a pupil sees when a file cannot provide
 * a series. The first test reads the shipped files; the others write their own over them in the
 * test folder, then read the rows directly or start exercise 11 through the interface.
 */
#include "banks/FichiersQuestions.h"

#include "tests/support/Played.h"

#include <set>

namespace pof::test {
namespace {

using QuestionFile = Played;

// Gives bare rows without a root element, so a caller wraps them in one or leaves it open to make
// a damaged file.
std::string rows(int count, const std::string& question = "Question",
                 const std::string& explication = "Explication") {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<e><q>" + question + "</q><r>true</r><x>" + explication + "</x></e>";
    return text;
}

TEST_F(QuestionFile, ShippedRowsAreAllPlayableDifferentAndBalanced) {
    std::set<std::string> questions;
    std::map<bool, int> answers;
    for (const QuestionHasard& row : lireQuestions<QuestionHasard>(files())) {
        questions.insert(row.question);
        ++answers[row.reponse];
    }
    // The set drops repeats and the reader drops unplayable rows, so either kind makes it smaller
    // than the raw row count.
    EXPECT_EQ(questions.size(), files().read(QuestionHasard::fichier)->size());
    EXPECT_GE(std::min(answers[true], answers[false]), 25);

    questions.clear();
    std::map<ZoneProba, int> degrees;
    for (const QuestionDegre& row : lireQuestions<QuestionDegre>(files())) {
        questions.insert(row.situation + " " + row.evenement);
        ++degrees[row.reponse];
    }
    const auto raw = files().read(QuestionDegre::fichier);
    // Erasing returns 1 only the first time a text is met. It returns 0 for a repeat, and for a
    // row whose text is not exactly its two sentences joined by one space.
    for (const QuestionFiles::Row& row : *raw)
        EXPECT_EQ(questions.erase(row.at(0)), 1U) << "twice, or not two sentences: " << row.at(0);
    for (const ZoneProba degree : toutesLesZones)
        EXPECT_GE(degrees[degree], 12);
}

TEST_F(QuestionFile, RowsAreReadByPositionAndThoseThatCannotBePlayedAreSkipped) {
    // Answers run from 0 to 4. The first row loses its third sentence and its outer spaces, and
    // the second is kept without a full stop. The others are skipped: no answer, no text, then 5
    // and 10, which are out of range.
    writeFile(QuestionDegre::fichier,
              "<a>\n\t<!-- note --><b><c> Un &lt;dé&gt;. Six. Trop. </c>\n<d>4</d></b>"
              "<b><c>Sans point</c><d>0</d></b> <b><c>Seule.</c></b>"
              "<b><c/><d>1</d></b> <b><c>A. B.</c><d>5</d></b> <b><c>A. B.</c><d>10</d></b></a>");
    const auto read = lireQuestions<QuestionDegre>(files());
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].situation, "Un <dé>.");
    EXPECT_EQ(read[0].evenement, "Six.");
    EXPECT_EQ(read[0].reponse, ZoneProba::Certain);
    EXPECT_EQ(read[1].situation, "Sans point");
}

TEST_F(QuestionFile, BadOrShortFileGivesTheErrorBoxThatSaysWhyThenACleanMainMenu) {
    constexpr auto damaged = "absent ou abîmé";
    constexpr auto tooFew = "trop peu de questions utilisables pour cette série";
    struct Case {
        const char* what;
        std::string content;
        int nbQuestions;
        const char* says;
    };
    // Damage to the XML and a lack of rows give different messages. In the seventh case ten rows
    // are well formed, but five have a blank question and one has no explanation, which leaves
    // four for a series of five.
    const Case cases[] = {
        {"empty", "", 5, damaged},
        {"cut short", "<a>" + rows(9), 5, damaged},
        {"text after the root", "<a>" + rows(9) + "</a><a>", 5, damaged},
        {"not UTF-8", "<a>" + rows(9, "d\xE9s") + "</a>", 5, damaged},
        {"entities", "<!DOCTYPE a [<!ENTITY q 'Question'>]><a>" + rows(9, "&q;") + "</a>", 5, damaged},
        {"no rows", "<a></a>", 5, tooFew},
        {"too few playable rows", "<a>" + rows(4) + rows(5, " ") + rows(1, "Question", "") + "</a>", 5,
         tooFew},
        {"enough for 5, not for 10", "<a>" + rows(5) + rows(3, "Question", "") + "</a>", 10, tooFew},
    };
    for (const auto& [what, content, nbQuestions, says] : cases) {
        SCOPED_TRACE(what);
        writeFile(QuestionHasard::fichier, content);
        start(11, nbQuestions);
        EXPECT_EQ(sounds.back(), "Warning");
        EXPECT_FALSE(canTouch("ClipExit/bt"));
        EXPECT_TRUE(reads(says));
        // Comparing pointers is enough here, because each case holds a copy of one of the two
        // constants.
        EXPECT_FALSE(reads(says == damaged ? tooFew : damaged));
        tap("AlertFile/btOK");
        EXPECT_TRUE(atHome());
    }
    std::filesystem::remove(folder() / "data/CM1/exercice11.xml");
    start(11);
    EXPECT_TRUE(reads(damaged)) << "no file";
    tap("AlertFile/btOK");
    EXPECT_TRUE(atHome());
    std::filesystem::create_directory(folder() / "data/CM1/exercice11.xml");
    start(11);
    EXPECT_TRUE(reads(damaged)) << "a folder in place of the file";
    tap("AlertFile/btOK");
    EXPECT_TRUE(atHome());
    // The folder has to go before a file can be written under the same name.
    std::filesystem::remove(folder() / "data/CM1/exercice11.xml");

    // A byte-order mark ahead of the root must not count as damage.
    writeFile(QuestionHasard::fichier, "\xEF\xBB\xBF<a>" + rows(5) + "</a>");
    start(11);
    EXPECT_EQ(text("Exo11/val"), "Question");
}

} // namespace
} // namespace pof::test
