/*
 * Plays the About box and the showcase of applications through the stage, and checks what shows,
 * what can be touched and which links go out. The `wait` calls stop inside an animation, to see
 * that nothing can be touched too early, and `settle` then lets it finish. The last test needs no
 * stage: it goes through the table of applications.
 */
#include "assets/screens/Applications.h"
#include "tests/support/Played.h"
#include "ui/Adresses.h"

#include <set>

namespace pof::test {
namespace {

using APropos = Played;
using Vitrine = Played;
using VitrineTour = Played;

TEST_F(VitrineTour, ShowsTheAboutBoxTheShowcaseAndEveryCard) {
    tap("btAbout");
    snapshot("01-a-propos");
    tap("About/btClose");
    tap("btPlus");
    // A stage at least 1.5 times as wide as it is high gets the wide panel: 1500 by 1000 expects
    // AllAppsX, 1400 by 1000 AllApps.
    EXPECT_TRUE(sees(stage().size.w >= 1.5 * stage().size.h ? "AllAppsX" : "AllApps"));
    snapshot("02-1-vitrine");
    for (int id = 1; id <= nbApplications; ++id) {
        const std::string box = numerote("a", id);
        EXPECT_LT(piece(box + "/titre").width(), piece(box).width()) << box;
        tap(box);
        EXPECT_TRUE(sees(numerote("Detail/App", id)));
        id == 1 ? snapshot("02-2-fiche") : expectGoodLayout(box);
        tap("Detail/btClose");
    }
    tap("btClose");
    EXPECT_TRUE(atHome());
}

TEST_F(APropos, HandsOverItsFourLinksOnceItIsOpenAndCoversTheMenu) {
    sounds.clear();
    touch("btAbout");
    EXPECT_FALSE(canTouch("btPlus"));
    // The links are armed when the entrance ends, so after 0.4 s they must still be dead.
    wait(0.4s);
    EXPECT_FALSE(canTouch("btMail"));
    settle();
    for (const char* button : {"btMail", "btPentaro", "btX", "btBS"})
        tap(button);
    EXPECT_THAT(links, ElementsAre(testing::MatchesRegex("mailto:.+@.+\\?subject=QPV_2025"), adresse::site(),
                                   adresse::pageX(), adresse::pageBluesky()));

    touch("About/btClose");
    EXPECT_FALSE(canTouch("btMail"));
    // The veil takes 0.8 s to fade, so at 0.7 s it must still keep touches off the menu.
    wait(0.7s);
    EXPECT_FALSE(canTouch("MenuP/bt02"));
    settle();
    EXPECT_TRUE(atHome());
    // One sound for the opening and one for the closing; the four links add none.
    EXPECT_THAT(sounds, ElementsAre("Sound02", "Sound02"));
}

TEST_F(Vitrine, CardOpensItsPageAndCoversThePanel) {
    touch("btPlus");
    EXPECT_FALSE(canTouch("btAbout"));
    wait(0.1s);
    tap("a26");
    // The card breaks the title over two lines, its page writes it on one.
    EXPECT_EQ(text("a26/titre"), "Aires et\npérimètres");
    EXPECT_EQ(text("Detail/titre"), "Aires et périmètres");
    tap("btNaviguer");
    tap("btNaviguer");
    const auto page = testing::AllOf(testing::StartsWith(adresse::site()), testing::EndsWith("/aires.php"));
    EXPECT_THAT(links, ElementsAre(page, page));

    EXPECT_FALSE(canTouch("a1"));
    touch("Detail/btClose");
    wait(0.2s);
    EXPECT_FALSE(canTouch("AllApps/btClose"));
    wait(0.1s);
    touch("AllApps/btClose");
    EXPECT_FALSE(canTouch("a1")) << "its card would be left over the main menu";
    settle();
    EXPECT_TRUE(atHome());
}

TEST_F(Vitrine, TitleLightsUpUnderThePointer) {
    tap("btPlus");
    stage().pointer.move(centre("a9"));
    settle();
    EXPECT_EQ(piece("a9/titre").tint().color, blanc);
    stage().pointer.move(centre("a10"));
    settle();
    EXPECT_EQ(piece("a9/titre").tint().color, Color(0x498EA9));
}

TEST(Applications, EachHasAPageOfItsOwnWhoseNameIsSafeInALink) {
    std::set<std::string> pages;
    for (int id = 1; id <= nbApplications; ++id) {
        EXPECT_THAT(ficheAppli(id).page, testing::MatchesRegex("[a-z0-9-]{4,16}"));
        // `second` is false when the name is already in the set, which catches two applications
        // sharing a page.
        EXPECT_TRUE(pages.insert(ficheAppli(id).page).second) << id;
    }
}

} // namespace
} // namespace pof::test
