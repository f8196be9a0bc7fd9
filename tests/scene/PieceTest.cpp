/*
 * Covers what a piece does by itself or with its children: frames, size, turning in depth, removal
 * and text fitting. Each test builds its pieces on a bare stage and reads the results back
 * directly, letting time run only where removal has to settle.
 */
#include "tests/support/BareStage.h"

namespace pof::test {
namespace {

using Pieces = BareStage;

TEST_F(Pieces, ChildKeepsItsStateOnSharedFramesAndComesBackFresh) {
    Piece& piece = stage.root().add();
    piece.add("under");
    piece.onFrames({1, 2}, [](Piece& p) { p.add("shared"); });
    piece.add("over");

    // The moved child keeps its x from frame 1 to 2, is gone on 3, and is built anew at 0 on the
    // return to 1, again between "under" and "over".
    piece["shared"].setX(5);
    EXPECT_EQ(piece.setFrame(2)["shared"].x(), 5);
    EXPECT_EQ(piece.setFrame(3).find("shared"), nullptr);
    EXPECT_EQ(piece.setFrame(1)["shared"].x(), 0);
    EXPECT_EQ(piece.children().at(1)->name(), "shared");
}

TEST_F(Pieces, SizeComesFromTheDeclaredBoxOrElseFromTheContent) {
    Piece& piece = square("drawn", {});
    piece.add("parked", {500, 0}).fill(disc({}, 50), 0);
    // The disc reaches 500 + 50 = 550 and the square starts at -50, which makes 600.
    EXPECT_NEAR(piece.width(), 600, 1e-9);
    // The box could grow 3 times in width but only 2 in height, and the smaller factor wins: 200
    // by 100.
    piece.setBox(Rect::centred(100, 50)).scaleToFit({300, 100});
    EXPECT_EQ(piece.size(), (Size{200, 100}));
}

TEST_F(Pieces, TurningIn3DChangesDepthAndWidth) {
    Piece& holder = stage.root().add();
    Piece& face = holder.add().setBox(Rect::centred(100, 100)).setZ(-50);
    EXPECT_NEAR(face.stagePlacement().origin.z, -50, 1e-9);
    // The cosine of 120 degrees is -0.5, so the depth goes from -50 to 25 and the width seen from
    // 100 to 50.
    holder.setRotationY(120);
    EXPECT_NEAR(face.stagePlacement().origin.z, 25, 1e-9);
    EXPECT_NEAR(face.stageBox().w, 50, 1e-9);
}

TEST_F(Pieces, HandlerDoesNotKeepItsRemovedPieceAlive) {
    const std::size_t before = stage.livePieces();
    Piece& piece = square("self", {});
    // Each handler holds a reference to the piece that owns it, a cycle that removal has to break.
    // The ten-second tween is still running then, and must go too.
    piece.onClick([self = PieceRef(piece)] {}).onTick([self = PieceRef(piece)] {});
    tweens.to(piece, 10s).x(1);
    piece.remove();
    wait(0.1s);
    EXPECT_EQ(stage.livePieces(), before);
    EXPECT_TRUE(stage.idle());
}

TEST_F(Pieces, TextWrapsThenShrinksToFit) {
    TextField& field =
        stage.root().addText("val", {0, 0, 200, 60}, {.size = 24}, "Un dé équilibré à six faces");
    EXPECT_EQ(field.block()->lines, 2);
    EXPECT_EQ(field.block()->fontSize, 24);
    field.setText("Un dé équilibré à six faces, numérotées de un à six, roule sur la table");
    EXPECT_LT(field.block()->fontSize, 24);
    EXPECT_TRUE(field.box().contains(field.textBox()));
    EXPECT_TRUE(field.setText(std::string(500, 'm')).overflows());
}

} // namespace
} // namespace pof::test
