/*
 * Checks the six buttons that lead to other games. ShowLastHelpPage walks from the title menu to
 * the last help page; a click there makes OtherGamesManager open the address that StoreLink gives
 * for the button's index, and the headless system lists the opened addresses in Urls().
 */
#include "OtherGamesManager.h"
#include "TitleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> LINKS = {
    "market://details?id=io.vellix.games.solitaire",
    "market://details?id=io.vellix.games.spider",
    "market://details?id=io.vellix.games.freecell",
    "market://details?id=io.vellix.games.hearts",
    "market://details?id=io.vellix.games.blackjack",
    "market://details?id=io.vellix.games.memory",
};

class OtherGamesManagerTest : public TitleFixture {
protected:
    // The last help page, where the six buttons are shown.
    void ShowLastHelpPage()
    {
        Press(std::string(MENU) + "ButtonHelp");
        for (int i = 0; i < 2; ++i) {
            Press(std::string(HELP) + "ArrowRight");
            // Two presses lead to the third page; the frames after each give the page turn time to
            // end before the page is used.
            Run().Frames(11);
        }
        ASSERT_TRUE(Shown(std::string(HELP) + "Page3_b"));
    }
};

// Button k opens entry k - 1, once per click.
TEST_F(OtherGamesManagerTest, EachButtonOpensItsStoreLink)
{
    StartTitle();
    ShowLastHelpPage();
    for (int k = 1; k <= 6; ++k)
        ASSERT_TRUE(Run().Click(std::string(HELP) + "Page3_b/Button" + std::to_string(k)));
    // Compares the whole list, so the order counts and a button that opens its link twice fails.
    EXPECT_EQ(Run().System().Urls(), LINKS);
}

TEST_F(OtherGamesManagerTest, AnIndexOutsideTheTableOpensAnEmptyLink)
{
    // StoreLink is static and needs no running title; -1 and 6 lie just outside the valid 0 to 5.
    EXPECT_STREQ(OtherGamesManager::StoreLink(-1), "");
    EXPECT_STREQ(OtherGamesManager::StoreLink(6), "");
    EXPECT_EQ(OtherGamesManager::StoreLink(3), LINKS[3]);
    StartTitle();
    ShowLastHelpPage();
    Scene().FindFirst<OtherGamesManager>()->OnButtonOtherGames(6);
    EXPECT_TRUE(Run().System().Urls().empty()); // the opener ignores it
}

// The overlay is hidden until the last page, so the buttons bind then.
TEST_F(OtherGamesManagerTest, BindsItsButtonsTheFirstTimeItIsShown)
{
    StartTitle();
    OtherGamesManager* links = Scene().FindFirst<OtherGamesManager>();
    ASSERT_NE(links, nullptr);
    EXPECT_FALSE(links->goHelpOtherGames[0]);
    ShowLastHelpPage();
    // Slot 5 holds Button6, as the names count from 1 and the slots from 0.
    EXPECT_EQ(links->goHelpOtherGames[5].Get(), &Node(std::string(HELP) + "Page3_b/Button6"));
}

} // namespace
