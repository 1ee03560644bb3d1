#include "DataGameRecord.h"
#include "TitleFixture.h"
#include "engine/core/KeyboardFocus.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Key;

// The title and its screens from the keyboard alone: the focus moves
// between the buttons in reach, and Enter or Space clicks the focused one.
class TitleManagerKeysTest : public TitleFixture {
protected:
    // Presses the key and runs until its click has been acted on: the
    // controller shows a screen in the frame after a click, and the focus
    // finds it in the frame after that.
    void Type(Key key, bool shift = false)
    {
        Run().Key({ key, shift });
        while (Scene().PlannedPointer().IsRunning())
            Run().Frames(1);
        Run().Frames(2);
    }
    // Lets a page slide come to rest.
    void TypeAndRest(Key key)
    {
        Type(key);
        Run().Frames(12);
    }
    std::string Focused()
    {
        const engine::Node* focused = Scene().FindFirst<engine::KeyboardFocus>()->Focused();
        return focused ? focused->Path() : "(none)";
    }
    std::vector<std::string> Walk(const std::vector<engine::KeyPress>& presses)
    {
        std::vector<std::string> seen;
        for (const engine::KeyPress& press : presses) {
            Type(press.key, press.shift);
            seen.push_back(Focused());
        }
        return seen;
    }
    static std::string In(const char* screen, const std::string& button) { return std::string(screen) + button; }
};

TEST_F(TitleManagerKeysTest, TheMenuInReadingOrderAndItsScreensThereAndBack)
{
    StartTitle();
    const std::string start = In(MENU, "ButtonStart");
    const std::string record = In(MENU, "ButtonRecord");
    const std::string share = In(MENU, "ButtonTwitter");
    EXPECT_EQ(Walk({ { Key::Tab }, { Key::Tab }, { Key::Down }, { Key::Tab }, { Key::Tab }, { Key::Tab },
                  { Key::Tab, true }, { Key::Up } }),
        (std::vector<std::string> { start, record, In(MENU, "ButtonHelp"), In(MENU, "ButtonSetting"), share, start,
            share, In(MENU, "ButtonSetting") }));

    Type(Key::Down);
    Type(Key::Space); // share
    EXPECT_EQ(Run().System().Urls().size(), 1u);

    Walk({ { Key::Up }, { Key::Up }, { Key::Up } });
    ASSERT_EQ(Focused(), record);
    Type(Key::Enter);
    EXPECT_EQ(Title()->GetState(), TitleManager::State::record);
    EXPECT_EQ(Focused(), In(RECORD, "BackButton")); // the page arrows are hidden: one page
    Type(Key::Enter);
    EXPECT_EQ(Title()->GetState(), TitleManager::State::finish);
    EXPECT_EQ(Focused(), record); // back on the button that opened the screen

    Type(Key::Up);
    Type(Key::Enter); // play
    EXPECT_EQ(Scene().Root().FindChild("TitleManager"), nullptr);
    EXPECT_NE(Scene().Root().FindChild("GameManager"), nullptr);
}

TEST_F(TitleManagerKeysTest, TheHelpPagesTurnByTheirArrowsAndTheLinksOfTheLastPageAreInReach)
{
    StartTitle();
    Walk({ { Key::Down }, { Key::Down }, { Key::Down } });
    Type(Key::Enter);
    ASSERT_EQ(Title()->GetState(), TitleManager::State::help);
    EXPECT_EQ(Focused(), In(HELP, "ArrowRight")); // the previous-page arrow is hidden on the first page
    TypeAndRest(Key::Enter);
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
    EXPECT_EQ(Focused(), In(HELP, "ArrowRight"));
    TypeAndRest(Key::Enter);
    EXPECT_EQ(Catalog().NowPageIndex(), 2);
    // The next-page arrow is gone: the focus stays on a page arrow, the one
    // that turns back, not on the nearest link (the next Enter would open it).
    EXPECT_EQ(Focused(), In(HELP, "ArrowLeft"));
    EXPECT_TRUE(Run().System().Urls().empty());
    EXPECT_EQ(Walk({ { Key::Tab }, { Key::Tab }, { Key::Tab }, { Key::Tab }, { Key::Tab }, { Key::Tab }, { Key::Tab },
                  { Key::Tab } }),
        (std::vector<std::string> { In(HELP, "Page3_b/Button1"), In(HELP, "Page3_b/Button2"),
            In(HELP, "Page3_b/Button3"), In(HELP, "Page3_b/Button4"), In(HELP, "Page3_b/Button5"),
            In(HELP, "Page3_b/Button6"), In(HELP, "BackButton"), In(HELP, "ArrowLeft") }));
    TypeAndRest(Key::Enter);
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
    TypeAndRest(Key::Enter);
    EXPECT_EQ(Catalog().NowPageIndex(), 0);
    EXPECT_EQ(Focused(), In(HELP, "ArrowRight")); // and back on the first page, the other way round
    Type(Key::Down);
    EXPECT_EQ(Focused(), In(HELP, "BackButton"));
    Type(Key::Enter);
    EXPECT_EQ(Title()->GetState(), TitleManager::State::finish);
}

// The question over the reset button takes the focus to its CANCEL, so
// Enter, Enter wipes nothing; Tab and the arrows keep to its two answers
// until it closes, and then the focus is back on the reset button.
TEST_F(TitleManagerKeysTest, TheSettingsAndTheResetQuestionByKeys)
{
    store.SetInts({ { "record_1", 7 } });
    StartTitle();
    Walk({ { Key::Down }, { Key::Down }, { Key::Down }, { Key::Down } });
    Type(Key::Enter);
    ASSERT_EQ(Title()->GetState(), TitleManager::State::setting);
    EXPECT_EQ(Focused(), In(SETTING, "GameSpeed/ButtonLeft"));
    Type(Key::Right);
    Type(Key::Enter);
    EXPECT_EQ(store.GetInt("savedata_option_"), 2);
    Type(Key::Down);
    EXPECT_EQ(Focused(), In(SETTING, "Sound/ButtonRight"));
    Type(Key::Space);
    EXPECT_EQ(store.GetInt("savedata_option_sound"), 1);

    Type(Key::Down);
    ASSERT_EQ(Focused(), In(SETTING, "Initialize/ButtonExecute"));
    Type(Key::Enter);
    ASSERT_TRUE(Shown(In(SETTING, "Initialize/Confirm")));
    const std::string yes = In(SETTING, "Initialize/Confirm/ButtonOk");
    const std::string cancel = In(SETTING, "Initialize/Confirm/ButtonCancel");
    EXPECT_EQ(Focused(), cancel);
    EXPECT_EQ(Walk({ { Key::Tab }, { Key::Tab }, { Key::Tab, true }, { Key::Up }, { Key::Down }, { Key::Down },
                  { Key::Right }, { Key::Tab } }),
        (std::vector<std::string> { yes, cancel, yes, yes, yes, yes, cancel, yes }));
    Type(Key::Tab);
    Type(Key::Enter);
    EXPECT_FALSE(Shown(In(SETTING, "Initialize/Confirm")));
    EXPECT_EQ(store.GetInt("record_1"), 7);
    EXPECT_EQ(Focused(), In(SETTING, "Initialize/ButtonExecute"));

    Type(Key::Enter);
    Type(Key::Enter); // cancel again: a second Enter is no yes
    EXPECT_FALSE(Shown(In(SETTING, "Initialize/Confirm")));
    EXPECT_EQ(store.GetInt("record_1"), 7);
    Type(Key::Enter);
    Type(Key::Left);
    Type(Key::Enter); // yes
    EXPECT_FALSE(Shown(In(SETTING, "Initialize/Confirm")));
    EXPECT_EQ(store.GetInt("record_1"), 0);
    Type(Key::Down);
    Type(Key::Enter);
    EXPECT_EQ(Title()->GetState(), TitleManager::State::finish);
}

} // namespace
