/*
 * Plays a guided activity page by page, with the solver giving the answers and the checks made
 * around each one. The end page is the one without a btSuite piece, and that stops both loops.
 */
#include "tests/support/Guided.h"

namespace pof::test {

void Guided::picture(const std::string& state) {
    snapshot(std::to_string(numExo) + "-" + deuxChiffres(page()) + "-" + state);
}

void Guided::expectRefused(std::initializer_list<std::pair<std::string, std::string>> answers) {
    for (const auto& [fields, message] : answers) {
        SCOPED_TRACE("page " + std::to_string(page()) + ", " + fields);
        // Cleared so that only the sound of this answer is compared.
        sounds.clear();
        answer(fields);
        EXPECT_EQ(text("sortie"), message);
        EXPECT_THAT(sounds, ElementsAre("Faux"));
        EXPECT_FALSE(sees("btSuite"));
        picture("b-faux");
    }
}

std::vector<int> Guided::tour() {
    std::vector<int> progress;
    for (start(numExo); find("btSuite"); next()) {
        picture("a-debut");
        // A page that already shows btSuite has nothing to solve.
        if (!sees("btSuite")) {
            EXPECT_FALSE(sees("valEtape")) << page();
            solve();
            EXPECT_TRUE(solved()) << page();
            picture("c-resolu");
        }
        // Read before next() turns the page.
        progress.push_back(piece("progression").frame());
    }
    EXPECT_EQ(page(), lastPage(numExo));
    EXPECT_TRUE(find("confettis"));
    wait(10s);
    picture("a-debut");
    return progress;
}

void Guided::expectQuitWorksOnEveryPage() {
    for (int target = 1;; ++target) {
        for (const bool solvedFirst : {false, true}) {
            // Quitting leads home, so reach starts the activity again for each case and replays it
            // up to the target.
            reach(target);
            if (!find("btSuite"))
                return;
            if (solvedFirst)
                solve();
            quitAndConfirm();
            ASSERT_TRUE(atHome()) << "page " << target;
            EXPECT_TRUE(stage().idle()) << "page " << target;
        }
    }
}

} // namespace pof::test
