/*
 * Plays guided activity 34, where the pupil throws two dice, studies the frequencies of their sums
 * and then answers questions on the table of sums. The throws are random, so the tests keep their
 * own tally from the sum on screen and compare it with the table. The other tests go through the
 * refusals page by page and check that a run left in mid-throw does not spill into the next one.
 */
#include "tests/support/Guided.h"

namespace pof::test {
namespace {

class Exercice34 : public Guided {
protected:
    Exercice34() : Guided(34) {}
};
using Exercice34Tour = Exercice34;

TEST_F(Exercice34Tour, EveryPageToTheEnd) {
    EXPECT_THAT(tour(), ElementsAre(1, 2, 2, 3, 4, 5, 6, 6, 7, 7));
}

TEST_F(Exercice34Tour, TheTableCountsTwentyFiveThrows) {
    reach(1);
    throwDice();
    EXPECT_THAT(text("somme"), testing::MatchesRegex("[1-6] \\+ [1-6] = [0-9]+"));
    picture("b-joue");
    // Touching a die starts a new throw, and the sum of the last one must go at once.
    touch("cible2/Cube");
    EXPECT_EQ(text("somme"), "");

    reach(3);
    std::map<int, int> thrown;
    for (int throws = 1; throws <= 8; ++throws) {
        // Touches a die and, 0.2 s later, throws again in mid-roll; the whole must count as one
        // throw, or the tally would not be 8.
        touch("cible2/Cube");
        wait(0.2s);
        throwDice();
        // Reads the number after the equals sign: 2 + 5 = 7 adds one to the entry for 7.
        ++thrown[std::stoi(text("somme").substr(text("somme").find('=') + 1))];
    }
    settle();
    picture("b-joue");
    EXPECT_EQ(text("valNbLancer"), "8");
    for (int sum = 2; sum <= 12; ++sum) {
        EXPECT_EQ(count(sum), thrown[sum]);
        // The percentage out of 8 throws is 12.5 for each one, rounded half up in whole numbers:
        // one throw gives 26 / 2 = 13 and three give 76 / 2 = 38. A sum never thrown gives 0.
        EXPECT_EQ(std::stoi(text(numerote("tab/f", sum - 2))), (25 * thrown[sum] + 1) / 2);
    }
    solve();
    EXPECT_EQ(text("valNbLancer"), "25");
    EXPECT_EQ(sounds.back(), "DeSound");
}

TEST_F(Exercice34Tour, WrongAnswers) {
    reach(2);
    expectRefused({{"2/", "Complète les deux valeurs demandées avant de valider !"},
                   {"2/11", "La plus petite somme est correcte, mais pas la plus grande !"},
                   {"1/12", "La plus grande somme est correcte, mais pas la plus petite !"},
                   {"1/6", "Aucune des deux valeurs n'est correcte, réfléchis bien !"}});
    // A message on the answer given goes as soon as the pupil changes it.
    answer("2/11");
    type("3");
    EXPECT_EQ(text("sortie"), "");
    reach(4);
    const std::string rarer = " Non, il y a une valeur plus fréquente que celle-ci dans ton tableau !";
    // The sums are ordered from the least to the most frequent, so front() is one that others
    // beat. 13 and 0 cannot be thrown and get the same message.
    expectRefused({{"", "Indique une valeur avant de valider !"},
                   {std::to_string(sumsByCount().front()), rarer},
                   {"13", rarer},
                   {"0", rarer}});

    reach(5);
    EXPECT_FALSE(sees("btValider") || canTouch("btValider"));
    // Ticking c1 must take the tick off c2, since one sentence can be chosen at a time.
    tap("c2");
    tap("c1");
    EXPECT_FALSE(sees("c2/coche"));
    tap("btValider");
    EXPECT_EQ(text("sortie"), "Hé non, ce n'est pas la bonne réponse...");
    EXPECT_EQ(sounds.back(), "Faux");
    picture("b-faux");
    // The refusal spoke of the sentence ticked before; it does not stay beside the right one.
    tap("c2");
    EXPECT_EQ(text("sortie"), "");

    reach(6);
    fillTable(6, 9);
    EXPECT_FALSE(sees("tValide"));
    // The second call goes on from the nine cells already filled, and the tenth brings the button.
    fillTable(6, 1);
    EXPECT_EQ(text("sortie"),
              "Tu as complété 10 cases du tableau !\nTouche le bouton Valider pour vérifier !");
    tap("a66");
    answer("11");
    EXPECT_EQ(sounds.back(), "Faux");
    picture("b-faux");
    answer("12");
    EXPECT_TRUE(reads("Très bien ! Je me charge de remplir les autres cases :-)"));

    reach(7);
    // 7 seen 6 times is the right pair, so the three refusals have just the sum right, just the
    // count right, and neither.
    expectRefused({{"7/5", "C'est bien le 7 qui apparaît le plus, mais pas ce nombre de fois..."},
                   {"8/6", "Ce n'est pas cette somme qui apparaît le plus dans le tableau !"},
                   {"8/12", "Aucune des deux valeurs n'est correcte, regarde bien le tableau !"}});
    reach(8);
    // The cells of the most frequent sum stand out: 5 + 2 makes 7, while 5 + 3 makes 8 and keeps
    // the plain colour.
    EXPECT_EQ(piece("a52").tint().color, orange);
    EXPECT_EQ(piece("a53").tint().color, marron);
    expectRefused({{"11", " Non... Combien le tableau comporte-t-il de cases ?"}});
    reach(9);
    expectRefused({{"6/1", "Ah non, ce n'est pas la bonne réponse !"},
                   {"0/6", "Ah non, ce n'est pas la bonne réponse !"},
                   {"0/0", "Une fraction avec un dénominateur égal à 0, vraiment ?"}});
    // The fraction need not be reduced: 2/12 is taken as it stands.
    answer("2/12");
    EXPECT_TRUE(solved());
}

TEST_F(Exercice34, ARunAfterAQuitInMidThrowStartsAfresh) {
    for (const int target : {1, 3}) {
        reach(target);
        throwDice();
        touch("cible1/Cube");
        quitAndConfirm();
        EXPECT_TRUE(atHome() && stage().idle()) << target;
        reach(1);
        // Long enough for a throw left over from the run before to end; its sum would then appear
        // here.
        wait(3s);
        EXPECT_EQ(text("somme"), "") << target;
    }
    reach(3);
    throwDice();
    EXPECT_EQ(text("valNbLancer"), "1");
    // After one throw, ten of the eleven sums have a count of 0. Index 9 is the last but one in
    // rising order, so a 0 there shows that just one sum was counted.
    EXPECT_EQ(count(sumsByCount().at(9)), 0);
}

TEST_F(Exercice34, QuittingWorksOnEveryPage) {
    expectQuitWorksOnEveryPage();
}

} // namespace
} // namespace pof::test
