/*
 * Checks the six-sided die, the pair of dice and the four-sided die on a bare stage, with time
 * advanced by hand in ticks. Results are read from the face that is drawn, then compared with what
 * the device reports or counted to see that throws are fair. Other tests stop, restart or replace
 * a throw in mid-air.
 */
#include "devices/De.h"
#include "devices/DeuxDes.h"
#include "devices/Tetraedre.h"
#include "tests/support/BarePlateau.h"
#include "tests/support/Faces.h"

namespace pof::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::vector ordinary{1, 2, 3, 4, 5, 6};

class SingleDie : public BarePlateau {
protected:
    // A throw takes 29 ticks, so the die is at rest when its face is read.
    int thrown() {
        tap(cible);
        ticks(29);
        return faceShown(cible);
    }

    Piece& cible = supportDe(stage.root(), "cible", {200, 150}, 80);
    De de{plateau};
};

TEST_F(SingleDie, TheFirstThrowOfANewDieIsFair) {
    expectUniform(6, 1200, [&] {
        // The die is set up again each time, so only first throws are counted.
        de.initCube(cible, ordinary);
        de.lancerCube();
        ticks(29);
        return faceShown(cible);
    });
}

TEST_F(SingleDie, AThrowDoesNotDependOnTheOneBefore) {
    de.initCube(cible, ordinary);
    int last = thrown();
    // Six faces before and six after make 36 pairs. The first throw is made outside the loop so
    // that the first pair has a "before".
    expectUniform(36, 720, [&] {
        const int before = std::exchange(last, thrown());
        return std::pair(before, last);
    });
}

TEST_F(SingleDie, JumpsAndLandsSquareOnTheTwentyNinthStepAfterTheLastClick) {
    de.initCube(cible, ordinary);
    const Piece& body = cible["Cube"]["corps"];
    EXPECT_EQ(faceShown(cible), 2);
    tap(cible);
    ticks(10);
    // A click in the air starts the count again: the die lands 29 ticks after this one, not after
    // the first.
    tap(cible);
    // Deactivating refuses new clicks but lets the throw under way finish, hence two sounds for
    // three taps.
    de.desactive();
    tap(cible);
    ticks(28);
    EXPECT_LT(body.y(), 0);
    ticks(1);
    EXPECT_EQ(body.y(), 0);
    const Piece& axis = body["vue"]["biais"]["axeX"];
    // The remainder by 90 is zero only at a whole number of quarter turns, when a face is square
    // to the viewer.
    EXPECT_NEAR(std::remainder(axis.rotationX(), 90), 0, 1e-9);
    EXPECT_NEAR(std::remainder(axis["axeY"].rotationY(), 90), 0, 1e-9);
    EXPECT_THAT(sounds, ElementsAre("DeSound", "DeSound"));
    EXPECT_TRUE(stage.idle());
}

TEST_F(SingleDie, ADieDroppedInTheAirLeavesTheNextOneAlone) {
    de.initCube(cible, ordinary);
    de.lancerCube();
    ticks(5);
    de.initCube(cible, {4, 4, 4, 4, 5, 5});
    ticks(1);
    // The new die shows its own starting face one tick later, and the idle stage proves that
    // nothing of the old throw still runs.
    EXPECT_THAT(cible.children(), SizeIs(1));
    EXPECT_EQ(faceShown(cible), 4);
    EXPECT_TRUE(stage.idle());
}

TEST_F(SingleDie, TheNetIsTheCrossOfTheLastFacesGiven) {
    Piece& patron = supportPatron(stage.root(), "patron", {}, 40);
    de.affichePatron(patron, {4, 4, 4, 4, 5, 5});
    de.affichePatron(patron, ordinary);
    // The second net replaces the first; otherwise there would be twelve faces.
    EXPECT_THAT(patron.children(), SizeIs(6));
    EXPECT_EQ(patron["Face1"].position(), (Point{0, -325}));
    EXPECT_EQ(patron["Face4"].position(), (Point{-325, 0}));
    EXPECT_EQ(patron["Face5"].position(), (Point{0, 650}));
}

class TwoDice : public BarePlateau {
protected:
    void setUpPair() {
        des.initCube2(cible1, cible2, note("throw"), [this](int a, int b) { landed.emplace_back(a, b); });
    }

    Piece& cible1 = supportDe(stage.root(), "cible1", {100, 150}, 80);
    Piece& cible2 = supportDe(stage.root(), "cible2", {300, 150}, 80);
    DeuxDes des{plateau};
    std::vector<std::pair<int, int>> landed;
};

TEST_F(TwoDice, ANewPairIsFairAndHandsBackWhatItShows) {
    expectUniform(36, 720, [&] {
        setUpPair();
        tap(cible2);
        ticks(15);
        // A tap on either die throws both, and the values come back in the order the dice were
        // given, whichever was tapped.
        EXPECT_EQ(landed.back(), std::pair(faceShown(cible1), faceShown(cible2)));
        return landed.back();
    });
}

TEST_F(TwoDice, AThrowStartedOverLandsOnceAndAStoppedOneNever) {
    setUpPair();
    tap(cible1);
    ticks(10);
    tap(cible2);
    // 14 ticks after the second tap make 24 since the first, so a landing left over from the first
    // throw would already show.
    ticks(14);
    EXPECT_THAT(landed, IsEmpty());
    ticks(1);
    EXPECT_THAT(landed, SizeIs(1));

    tap(cible1);
    // Unlike the single die, a pair stopped in the air never reports its landing.
    des.desactive();
    tap(cible1);
    ticks(30);
    EXPECT_THAT(landed, SizeIs(1));
    EXPECT_EQ(log, "throw throw throw");
    EXPECT_THAT(sounds, SizeIs(3));
}

TEST_F(TwoDice, APairDroppedInTheAirLeavesTheNextOneAlone) {
    setUpPair();
    tap(cible1);
    ticks(5);
    setUpPair();
    ticks(20);
    // The 20 ticks outlast the 15 of a throw, so a landing of the dropped pair would have been
    // recorded.
    EXPECT_THAT(landed, IsEmpty());
    EXPECT_EQ(std::pair(faceShown(cible1), faceShown(cible2)), std::pair(2, 2));
    EXPECT_THAT(cible1.children(), SizeIs(1));
    EXPECT_TRUE(stage.idle());
}

class FourSidedDie : public BarePlateau {
protected:
    FourSidedDie() { de->setPosition({200, 150}); }

    std::shared_ptr<Tetraedre> de = Tetraedre::cree(plateau, stage.root());
};

TEST_F(FourSidedDie, IsFairAndHandsBackWhatItShows) {
    expectUniform(4, 200, [&] {
        tap(*de);
        ticks(60);
        EXPECT_EQ(de->resultatFinal(), faceShown(*de));
        return de->resultatFinal();
    });
}

TEST_F(FourSidedDie, RollsForTwoSecondsAndAClickMeanwhileOnlySounds) {
    de->auLancer = note("throw");
    de->aLArrivee = note("rest");
    EXPECT_EQ(de->resultatFinal(), 0);
    tap(*de);
    // The result is drawn at the click, before the roll ends, and later clicks must not change it.
    const int drawn = de->resultatFinal();
    for (int i = 0; i < 59; ++i) {
        ticks(1);
        tap(*de);
    }
    EXPECT_TRUE(de->estEnTrainDeLancer());
    ticks(1);
    EXPECT_FALSE(de->estEnTrainDeLancer());
    EXPECT_EQ(de->resultatFinal(), drawn);
    // One sound for the first tap and one for each of the 59 taps during the roll.
    EXPECT_THAT(sounds, SizeIs(60));

    de->lancerDe();
    de->desactive();
    tap(*de);
    ticks(90);
    // The throw made by lancerDe adds a sound but calls neither callback: only a tap logged
    // "throw", and the stop prevents a second "rest".
    EXPECT_EQ(log, "throw rest");
    EXPECT_THAT(sounds, SizeIs(61));
}

} // namespace
} // namespace pof::test
