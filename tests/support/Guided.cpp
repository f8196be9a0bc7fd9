#include "tests/support/Guided.h"

namespace pof::test {

void Guided::reach(int target) {
    if (atHome())
        start(numExo);
    while (page() < target) {
        solve();
        next();
    }
}

void Guided::solve() {
    if (!sees("btSuite"))
        giveRightAnswer();
}

void Guided::picture(const std::string& state) {
    snapshot(std::to_string(numExo) + "-" + deuxChiffres(page()) + "-" + state);
}

void Guided::type(const std::string& digits) {
    touch("tDelete");
    touch("tDelete");
    for (const char digit : digits)
        touch(std::string{'t', digit});
}

void Guided::answer(const std::string& fields) {
    const std::size_t slash = fields.find('/');
    if (slash != std::string::npos) {
        tap("fond2");
        type(fields.substr(slash + 1));
        tap("fond1");
    }
    type(fields.substr(0, slash));
    tap("tValide");
}

void Guided::expectRefused(std::initializer_list<std::pair<std::string, std::string>> answers) {
    for (const auto& [fields, message] : answers) {
        SCOPED_TRACE("page " + std::to_string(page()) + ", " + fields);
        sounds.clear();
        answer(fields);
        EXPECT_EQ(text("sortie"), message);
        EXPECT_THAT(sounds, ElementsAre("Faux"));
        EXPECT_FALSE(sees("btSuite"));
        picture("b-faux");
    }
}

void Guided::fillTable(int faces, int count) {
    for (int row = 1; row <= faces; ++row) {
        for (int column = 1; column <= faces; ++column) {
            const std::string cell = numerote("tab/a", 10 * row + column);
            if (text(cell) == "..." && count-- > 0) {
                touch(cell);
                type(std::to_string(row + column));
            }
        }
    }
    settle();
}

void Guided::place(const std::string& label, const std::string& slot) {
    int number = 1;
    while (text(numerote("e", number) + "/val") != label)
        ++number;
    // A little off, as a finger is.
    drag(numerote("e", number), centre(slot) + Point{0.01, -0.012} * stage().size.h);
}

std::vector<int> Guided::tour() {
    std::vector<int> progress;
    for (start(numExo); find("btSuite"); next()) {
        picture("a-debut");
        if (!sees("btSuite")) {
            EXPECT_FALSE(sees("valEtape")) << page();
            giveRightAnswer();
            EXPECT_TRUE(solved()) << page();
            picture("c-resolu");
        }
        progress.push_back(piece("progression").frame());
    }
    EXPECT_TRUE(find("confettis"));
    wait(10s);
    picture("a-debut");
    return progress;
}

void Guided::expectQuitWorksOnEveryPage() {
    for (int target = 1;; ++target) {
        for (const bool solvedFirst : {false, true}) {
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
