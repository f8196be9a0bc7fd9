/*
 * Tests the on-screen keypad by touching its keys, then reading back the fields and the colour
 * that a key takes. The fixture builds its own board, with silent sounds, on the stage of the
 * running app. `show` puts a keypad up, `press` touches one key after another with no time
 * between, and `lightOf` gives the colour time to arrive.
 */
#include "ui/Clavier.h"

#include "tests/support/Played.h"

namespace pof::test {
namespace {

/// A keypad alone, over the main menu.
class Keypad : public Played, Audio {
protected:
    void show(const std::string& asset, void (Clavier::*activate)()) {
        // A second call replaces the keypad; `clavier` itself stays, and with it what it
        // remembers.
        if (clavier.clavier01)
            clavier.clavier01->remove();
        clavier.clavier01 = plateau.affiche(asset).setPosition({512, 760});
        (clavier.*activate)();
    }
    /// "<" is the Delete key. No time passes.
    void press(std::string_view keys) {
        for (const char key : keys)
            touch(key == ',' ? "tVirgule" : key == '<' ? "tDelete" : std::string{'t', key});
    }
    Color lightOf(const std::string& key) {
        // Each reading moves the stage on by 0.2 s.
        wait(0.2s);
        return piece(key + "/fond").tint().applied(blanc);
    }

    Channel play(std::string_view) override { return 0; }
    void stop(Channel) override {}

    Assets assets;
    Sons sons{*this};
    Hasard hasard{1};
    Plateau plateau{stage(), assets, sons, hasard};
    Clavier clavier{plateau};
};

TEST_F(Keypad, AFieldTakesTwoDigitsAndEmptiesBackToDots) {
    show("Clavier23", &Clavier::activeClavierSimple);
    // The field holds two digits, so the 3 is refused and turns red.
    press("073");
    EXPECT_EQ(text("val1"), "07");
    EXPECT_EQ(lightOf("t3"), rouge);
    EXPECT_EQ(lightOf("t7"), vert);
    press("<<");
    EXPECT_EQ(text("val1"), "...");
    EXPECT_EQ(lightOf("tDelete"), bleu);
    settle();
    EXPECT_EQ(lightOf("t3"), blanc);
    press("<");
    EXPECT_EQ(lightOf("tDelete"), orange);
}

TEST_F(Keypad, KeysFollowAFieldSwitchOnceItsTintIsOver) {
    show("Clavier23", &Clavier::activeClavierSimple);
    // The 1 comes while the switch to the second field is still tinting, and goes into the first;
    // after 0.35 s the 6 goes into the second.
    touch("fond2");
    press("1");
    EXPECT_TRUE(clavier.incomplet());
    wait(0.35s);
    press("6");
    EXPECT_EQ(clavier.saisie(1) + "/" + clavier.saisie(2), "1/6");
    EXPECT_FALSE(clavier.incomplet());

    clavier.masqueClavier();
    EXPECT_TRUE(sees("val2"));
    EXPECT_FALSE(sees("t1"));
    EXPECT_FALSE(canTouch("fond1"));
}

TEST_F(Keypad, EachNotationHasItsOwnLimits) {
    show("Clavier01", &Clavier::activeClavierNum);
    // In the first row the leading comma, the second comma and the fourth decimal are refused; in
    // the second, 1000 stops at 100.
    for (const auto& [box, keys, shown] : {std::array{"c2", ",0,,1259", "0,125"},
                                           {"c3", "1000", "100"},
                                           {"c2", "1,<2,5", "12,5"},
                                           {"c1", "1234", "123"},
                                           {"c2", "12345,", "12345"}}) {
        tap(std::string("Clavier01/") + box);
        press(keys);
        EXPECT_EQ(text("val1"), shown) << keys;
        EXPECT_FALSE(canTouch(std::string("Clavier01/") + box));
        expectGoodLayout(keys);
    }
}

TEST_F(Keypad, ANewNotationTypesIntoTheFirstFieldKeepsTheCheckAndIsRemembered) {
    show("Clavier01", &Clavier::activeClavierNum);
    int checks = 0;
    piece("tValide").onClick([&] { ++checks; });
    clavier.setSortie("Non");
    touch("fond2");
    tap("Clavier01/c3");
    press("25");
    tap("tValide");
    EXPECT_EQ(text("val1"), "25");
    EXPECT_EQ(text("sortie"), "");
    EXPECT_EQ(checks, 1);

    // A new keypad on the same `clavier`: the percentage chosen before still holds.
    show("Clavier01", &Clavier::activeClavierNum);
    EXPECT_EQ(clavier.typeClavier(), TypeClavier::Pourcentage);
    EXPECT_TRUE(sees("Clavier01/c3/coche"));
}

} // namespace
} // namespace pof::test
