/*
 * Lays the devices out on a sheet in front of the app and takes snapshots of them for the eye to
 * judge. Each test builds its devices at fixed places on the sheet, waits for them to settle or
 * catches them in motion, then names its picture. Only the deck test also checks positions by
 * itself.
 */
#include "assets/devices/Boites.h"
#include "assets/devices/Cartes.h"
#include "assets/devices/Des.h"
#include "assets/devices/Roue.h"
#include "assets/devices/Tableau.h"
#include "devices/Dispositifs.h"
#include "devices/Tableau.h"
#include "devices/Tetraedre.h"
#include "tests/support/Played.h"

namespace pof::test {
namespace {

// Stands in for the audio output, so the devices can ask for sounds without playing any.
struct Silence : Audio {
    Channel play(std::string_view) override { return 0; }
    void stop(Channel) override {}
};

/// Lays devices out on a white sheet of 1024 by 768, in front of the app.
class GalerieTour : public Played {
protected:
    GalerieTour() {
        // The white square is far larger than the sheet, to hide the app in the margins too.
        sheet.fill(rectangle(Rect::centred(5000, 5000)), blanc).setX((stage().size.w - sheet.width()) / 2);
    }

    Silence silence;
    const Assets assets;
    // Declaration order matters from here on: the sounds use the silent output, the plateau is
    // built from all three objects before it, and the devices from the plateau.
    Sons sons{silence};
    Hasard hasard{1};
    const Plateau plateau{stage(), assets, sons, hasard};
    Dispositifs devices{plateau};
    Piece& sheet = stage().root().add("sheet").setBox({0, 0, 1024, 768}).scaleToFit(stage().size);

    const std::vector<Color> colors{rouge, vert, jaune, marron, orange, bleu, violet, bleu2, rouge};
};

TEST_F(GalerieTour, Wheels) {
    std::vector<std::string> labels{"6", "9"};
    int place = 0;
    for (const char* label : {"50", "", "100", "25", "0", "40"}) {
        // Labels pile up from one wheel to the next, so the six wheels have from 3 to 8 sectors,
        // one of them blank from the fourth wheel on.
        labels.emplace_back(label);
        const int row = place / 3;
        // Three wheels to a row: the fourth has place 3, hence row 1, at x 172 and y 570. The row
        // is worked out before place goes up.
        Piece& wheel = supportRoue(sheet, "roue", {172.0 + 340 * (place++ % 3), 200.0 + 370 * row}, 330);
        devices.roue.setDataRoue(wheel, labels, colors);
        devices.roue.testRoue(wheel);
        wait(0.3s);
    }
    snapshot("devices-wheels");
}

TEST_F(GalerieTour, BoxesHandAndTable) {
    devices.boite.setUrne(supportUrne(sheet, "urne", {30, 30, 260, 206}), {"1", "50", "", "6"}, colors);
    devices.boite.setUrne(supportUrne(sheet, "urne", {340, 30, 190, 190}),
                          {"1", "2", "30", "4", "50", "6", "7", "W", "9"}, colors, PremierTirage::AuToucher);
    devices.boite.setLettres(supportLettres(sheet, "lettres", {580, 30, 190, 190}),
                             {"W", "Q", "M", "J", "I", "E", "Z", "K"});
    devices.boite.setLettres(supportLettres(sheet, "lettres", {812, 30, 190, 190}), {"P", "I", "L", "E"});
    devices.cartes.setCartes(supportCartes(sheet, "cartes", {260, 520}, 490),
                             {"CR", "PD", "CaV", "T10", "C9", "PA"});
    const std::vector<std::string> rows{"Externes", "Demi-Pensionnaires"};
    setTab4(supportTableau(sheet, "tableau", {770, 420}, 440), rows, std::array{7, 15, 6, 8}, 2);
    supportBtCartes(sheet, "btCartes", {770, 660}, 160);
    // The first picture waits for everything to be still; the taps that follow are for the second
    // one.
    settle();
    snapshot("devices-boxes");
    tap("cartes/carte1");
    tap("lettres");
    snapshot("devices-boxes-drawn");
}

TEST_F(GalerieTour, DiceAtRestAndInTheAir) {
    // A second De, so that one die can rest while the other is in the air.
    De single{plateau};
    devices.de.initCube(supportDe(sheet, "cible", {150, 200}, 130), {1, 2, 3, 4, 5, 6});
    single.initCube(supportDe(sheet, "cible", {400, 200}, 130), {4, 4, 4, 4, 5, 5});
    single.lancerCube();
    devices.deuxDes.initCube2(
        supportDe(sheet, "cible1", {640, 200}, 110), supportDe(sheet, "cible2", {880, 200}, 110), [] {},
        [](int, int) {});
    tap("cible1");
    // Holds the shared pointers, so that both dice still have an owner when the picture is taken.
    std::vector<std::shared_ptr<Tetraedre>> tetraedres;
    for (const double x : {250, 700}) {
        tetraedres.push_back(Tetraedre::cree(plateau, sheet));
        tetraedres.back()->setPosition({x, 600}).setScale(2.2);
    }
    // Only the die on the right is thrown; the left one is shown at rest.
    tetraedres.back()->lancerDe();
    // Much shorter than the two-second roll, so the thrown dice are caught in motion.
    wait(0.25s);
    snapshot("devices-dice");
}

TEST_F(GalerieTour, TheWholeDeckFitsTheWindowFromACorner) {
    devices.vueDuJeu.activeBtCartes(supportBtCartes(sheet, "btCartes", {980, 44}, 80));
    // There is no release, because the deck is looked at while the button is held.
    stage().pointer.press(centre("btCartes"));
    wait(0.3s);
    for (const CodeCarte& carte : jeuDe32())
        EXPECT_TRUE(
            stage().root()["vueDuJeu"].stageBox().contains(piece("JeuDe32/" + carte.code()).stageBox()));
    EXPECT_TRUE(sees("JeuDe32/TA"));
    snapshot("devices-deck");
}

} // namespace
} // namespace pof::test
