#include "TitleManager.h"
#include "DataGameRecord.h"
#include "TitleFixture.h"
#include "engine/core/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace {

class TitleManagerTest : public TitleFixture { };

TEST_F(TitleManagerTest, TheMenuWaitsWithTheOtherScreensHidden)
{
    StartTitle();
    EXPECT_TRUE(Shown(MENU));
    EXPECT_FALSE(Shown(RECORD));
    EXPECT_FALSE(Shown(HELP));
    EXPECT_FALSE(Shown(SETTING));
    EXPECT_EQ(TextOf(std::string(RECORD) + "BackButton/Text"), "BACK");
    EXPECT_EQ(TextOf(std::string(HELP) + "BackButton/Text"), "BACK");
    EXPECT_EQ(TextOf(std::string(SETTING) + "ButtonBack/Text"), "BACK");
    EXPECT_EQ(TextOf(std::string(MENU) + "Version"), "Ver.1.0.0");
}

TEST_F(TitleManagerTest, TheBackgroundFollowsTheLanguage)
{
    for (const char* language : { "ja", "en" }) {
        SCOPED_TRACE(language);
        TitleFixture::TearDown();
        StartTitle(language);
        const bool ja = std::string(language) == "ja";
        EXPECT_EQ(Shown(std::string(MENU) + "Bg"), ja);
        EXPECT_EQ(Shown(std::string(MENU) + "Bg_en"), !ja);
        EXPECT_EQ(Node(std::string(MENU) + (ja ? "Bg" : "Bg_en")).GetComponent<engine::Image>()->PicturePath(),
            ja ? "Textures/Title/Bg_jp" : "Textures/Title/Bg_en");
        EXPECT_EQ(TextOf(std::string(RECORD) + "BackButton/Text"), ja ? "戻る" : "BACK");
    }
}

TEST_F(TitleManagerTest, PlayCountsOneStoredPlayAndStartsTheMatch)
{
    // Four plays are stored beforehand, so the 5 expected below shows that the button adds to the
    // saved count instead of writing a fixed value.
    store.SetInts({ { "record_0", 4 } });
    StartTitle();
    ASSERT_TRUE(Run().Click(std::string(MENU) + "ButtonStart"));
    EXPECT_EQ(Title()->GetState(), TitleManager::State::main);
    EXPECT_EQ(MainManager::Instance()->state, MainManager::State::Game);
    EXPECT_EQ(store.GetInt("record_0"), 5);
    // The states change with the click itself, but the swap of nodes under the scene root is only
    // expected after two more frames.
    Run().Frames(2);
    EXPECT_EQ(Scene().Root().FindChild("TitleManager"), nullptr);
    EXPECT_NE(Scene().Root().FindChild("GameManager"), nullptr);
}

TEST_F(TitleManagerTest, ShareOpensThePreparedPost)
{
    StartTitle();
    ASSERT_TRUE(Run().Click(std::string(MENU) + "ButtonTwitter"));
    ASSERT_EQ(Run().System().Urls().size(), 1u);
    EXPECT_EQ(Run().System().Urls()[0].rfind("https://twitter.com/intent/tweet?text=", 0), 0u);
    EXPECT_EQ(Title()->GetState(), TitleManager::State::finish);
}

// The screen path keeps its trailing slash, because the test appends the back button's name
// directly to it.
struct OpenCase {
    const char* name;
    const char* button;
    TitleManager::State state;
    const char* screen;
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface is mixed in instead of deriving from TestWithParam, which would bring a
// second ::testing::Test base next to the one in TitleFixture.
class TitleManagerOpenTest : public TitleFixture, public ::testing::WithParamInterface<OpenCase> { };

// Each screen opens over the menu and its back button brings the menu back.
TEST_P(TitleManagerOpenTest, OpensAndGoesBack)
{
    const OpenCase& c = GetParam();
    StartTitle();
    Press(std::string(MENU) + c.button);
    EXPECT_EQ(Title()->GetState(), c.state);
    EXPECT_TRUE(Shown(c.screen));
    EXPECT_FALSE(Shown(MENU));
    // The setting screen calls its button ButtonBack, while the record and help screens call
    // theirs BackButton.
    Press(std::string(c.screen) + (c.state == TitleManager::State::setting ? "ButtonBack" : "BackButton"));
    Run().Frames(1);
    EXPECT_EQ(Title()->GetState(), TitleManager::State::finish);
    EXPECT_TRUE(Shown(MENU));
    EXPECT_FALSE(Shown(c.screen));
}

// The lambda turns each row's name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, TitleManagerOpenTest,
    ::testing::Values(OpenCase { "Record", "ButtonRecord", TitleManager::State::record, "TitleManager/Scene/Record/" },
        OpenCase { "Help", "ButtonHelp", TitleManager::State::help, "TitleManager/Scene/Help/" },
        OpenCase { "Setting", "ButtonSetting", TitleManager::State::setting, "TitleManager/Scene/Setting/" }),
    [](const auto& info) { return info.param.name; });

struct ScoreCase {
    const char* name;
    int value;
    const char* shown;
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.name; }

class TitleManagerScoreTest : public ::testing::TestWithParam<ScoreCase> { };

// The digits are padded with zeros to at least eight and the sign is not counted, so -5 becomes
// "-00000005", nine characters long. Numbers with more digits are kept whole.
TEST_P(TitleManagerScoreTest, ValuesAreShownAsD8)
{
    EXPECT_EQ(TitleManager::FormatD8(GetParam().value), GetParam().shown);
}

// INT_MIN has its own row because its magnitude does not fit an int: a formatter that simply
// negated the value would overflow there.
INSTANTIATE_TEST_SUITE_P(Values, TitleManagerScoreTest,
    ::testing::Values(ScoreCase { "Zero", 0, "00000000" }, ScoreCase { "Seven", 7, "00000007" },
        ScoreCase { "Twelve", 12, "00000012" }, ScoreCase { "EightDigits", 12345678, "12345678" },
        ScoreCase { "Long", 123456789, "123456789" }, ScoreCase { "Largest", INT_MAX, "2147483647" },
        ScoreCase { "Negative", -5, "-00000005" }, ScoreCase { "LongNegative", -123456789, "-123456789" },
        ScoreCase { "Smallest", INT_MIN, "-2147483648" }),
    [](const auto& info) { return info.param.name; });

// The rows pair statistic i with label 33 + i, read afresh at each opening.
TEST_F(TitleManagerTest, TheRecordScreenShowsEveryStatisticWithItsLabel)
{
    // Rows 0, 3 and 9 cover a padded, a negative and a nine-digit value. The other statistics stay
    // unset and must read "00000000".
    store.SetInts({ { "record_0", 12 }, { "record_3", -5 }, { "record_9", 123456789 } });
    StartTitle();
    Press(std::string(MENU) + "ButtonRecord");
    const std::string page = std::string(RECORD) + "Page/Page0/";
    for (int i = 0; i < DataGameRecord::RECORD_MAX; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(page + "Explanation/" + std::to_string(i)), Sentence(Language::RECORD_TOTAL_PLAY + i));
        const char* expected = i == 0 ? "00000012" : i == 3 ? "-00000005" : i == 9 ? "123456789" : "00000000";
        EXPECT_EQ(TextOf(page + "Score/" + std::to_string(i)), expected);
    }

    Press(std::string(RECORD) + "BackButton");
    // Row 1 showed zeros at the first opening. Changing the statistic while the menu is up means
    // that a 7 at the second opening can only come from filling the rows again.
    GameRecordManager::Instance()->SetRecord(DataGameRecord::RECORD_WIN, 7);
    Run().Frames(1);
    Press(std::string(MENU) + "ButtonRecord");
    EXPECT_EQ(TextOf(page + "Score/1"), "00000007");
}

// The record screen has one page: no arrows, from the first frame it is
// drawn in (the frame of the click), and swipes turn nothing.
TEST_F(TitleManagerTest, TheRecordScreenHasOnePage)
{
    StartTitle();
    ASSERT_TRUE(Run().Click(std::string(MENU) + "ButtonRecord"));
    // Hidden arrows prove something only when the screen itself is showing, so the test stops here
    // otherwise.
    ASSERT_TRUE(Shown(std::string(RECORD)));
    EXPECT_FALSE(Shown(std::string(RECORD) + "ArrowLeft"));
    EXPECT_FALSE(Shown(std::string(RECORD) + "ArrowRight"));
    // This covers 600 units in 4 frames, faster than the 400 in 4 that turn a help page in
    // AQuickFlickTurnsTheHelpPage, so slowness cannot be the reason that nothing moves.
    Run().Drag({ 300.0f, 0.0f }, { -300.0f, 0.0f }, 4);
    Run().Frames(12);
    EXPECT_EQ(Catalog().NowPageIndex(), 0);
    EXPECT_EQ(Node(std::string(RECORD) + "Page").LocalPosition().x, 0.0f);
}

TEST_F(TitleManagerTest, HelpArrowsSlideThePagesAndThePage3OverlayFollows)
{
    StartTitle();
    Press(std::string(MENU) + "ButtonHelp");
    const std::string page3b = std::string(HELP) + "Page3_b";
    EXPECT_FALSE(Shown(std::string(HELP) + "ArrowLeft"));
    EXPECT_TRUE(Shown(std::string(HELP) + "ArrowRight"));

    Press(std::string(HELP) + "ArrowRight"); // slide 0 -> 1 has begun
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
    EXPECT_FALSE(Shown(page3b));
    // The page index names the target as soon as a slide begins, while the position follows over
    // several frames. After these 11 the strip rests one page to the left.
    Run().Frames(11);
    EXPECT_FLOAT_EQ(Node(std::string(HELP) + "Page").LocalPosition().x, -1079.925f);
    EXPECT_TRUE(Shown(std::string(HELP) + "ArrowLeft"));

    // The index already reads 2 after the click. The overlay is checked one frame later, while
    // IsMove still holds, which ties it to the start of the slide and not to its end.
    ASSERT_TRUE(Run().Click(std::string(HELP) + "ArrowRight"));
    EXPECT_EQ(Catalog().NowPageIndex(), 2);
    Run().Frames(1);
    EXPECT_TRUE(Shown(page3b)); // as the slide towards the last page begins
    EXPECT_TRUE(Catalog().IsMove());
    Run().Frames(11);
    EXPECT_FALSE(Shown(std::string(HELP) + "ArrowRight"));
    EXPECT_EQ(Node(std::string(HELP) + "Point/PointNow").LocalPosition(),
        Node(std::string(HELP) + "Point/Point2").LocalPosition());

    Press(std::string(HELP) + "ArrowLeft");
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
    EXPECT_FALSE(Shown(page3b)); // as the slide away begins
}

TEST_F(TitleManagerTest, ASecondArrowClickDuringASlideIsDropped)
{
    StartTitle();
    Press(std::string(MENU) + "ButtonHelp");
    Press(std::string(HELP) + "ArrowRight");
    // This press lands while the first slide is still running. It is neither obeyed nor queued:
    // the index is 1 now and still 1 after the frames that let the slide finish.
    Press(std::string(HELP) + "ArrowRight");
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
    Run().Frames(12);
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
    EXPECT_FLOAT_EQ(Node(std::string(HELP) + "Page").LocalPosition().x, -1079.925f);
}

// A quick flick on the swipe surface turns the page; a slow drag does not.
TEST_F(TitleManagerTest, AQuickFlickTurnsTheHelpPage)
{
    StartTitle();
    Press(std::string(MENU) + "ButtonHelp");
    Run().Drag({ 0.0f, 400.0f }, { -40.0f, 400.0f }, 40); // 1 unit a frame
    Run().Frames(12);
    EXPECT_EQ(Catalog().NowPageIndex(), 0);
    // Both drags go left, but this one moves 100 units a frame. No frames are needed before
    // reading the index, since it changes when the slide starts.
    Run().Drag({ 200.0f, 400.0f }, { -200.0f, 400.0f }, 4);
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
}

// One ordinary swipe on a 390-wide phone, 60 to 200 CSS pixels over 100 to
// 600 ms, as a finger makes it: a run of small drag events, one a frame,
// slow at first, quickest midway, slowing to the end. Each swipe turns
// exactly one page, whatever its length; so does the swipe back.
struct PhoneSwipe {
    const char* name;
    float cssPixels;
    int milliseconds;
};
void PrintTo(const PhoneSwipe& swipe, std::ostream* out) { *out << swipe.name; }

class TitleManagerSwipeTest : public TitleFixture, public ::testing::WithParamInterface<PhoneSwipe> {
protected:
    static constexpr int PHONE_WIDTH = 390;
    static constexpr int PHONE_HEIGHT = 844;

    // Across the help page at mid height; `direction` -1 goes left.
    void Swipe(float direction)
    {
        const PhoneSwipe& swipe = GetParam();
        const float units = swipe.cssPixels * 1080.0f / PHONE_WIDTH;
        const int frames = std::max(1, static_cast<int>(std::lround(swipe.milliseconds * 60.0 / 1000.0)));
        const engine::Vec2 from { -direction * units / 2.0f, 300.0f };
        Run().PointerTo(from);
        Run().Down();
        Run().Frames(1);
        for (int frame = 1; frame <= frames; ++frame) {
            const float done = (1.0f - std::cos(3.14159265f * static_cast<float>(frame) / frames)) / 2.0f;
            Run().PointerTo({ from.x + direction * units * done, from.y });
            Run().Frames(1);
        }
        Run().Up();
        Run().Frames(1);
        Run().Frames(12); // the slide comes to rest
    }
};

TEST_P(TitleManagerSwipeTest, OneSwipeTurnsOnePage)
{
    StartTitle("en", PHONE_WIDTH, PHONE_HEIGHT);
    Press(std::string(MENU) + "ButtonHelp");
    Swipe(-1.0f);
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
    EXPECT_FLOAT_EQ(Node(std::string(HELP) + "Page").LocalPosition().x, -1079.925f);
    EXPECT_EQ(Node(std::string(HELP) + "Point/PointNow").LocalPosition(),
        Node(std::string(HELP) + "Point/Point1").LocalPosition());
    Swipe(-1.0f);
    EXPECT_EQ(Catalog().NowPageIndex(), 2);
    Swipe(1.0f);
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Swipes, TitleManagerSwipeTest,
    ::testing::Values(PhoneSwipe { "ShortAndSlow", 60.0f, 600 }, PhoneSwipe { "ShortAndQuick", 60.0f, 100 },
        PhoneSwipe { "Ordinary", 120.0f, 250 }, PhoneSwipe { "LongAndSteady", 200.0f, 400 },
        PhoneSwipe { "LongAndSlow", 200.0f, 600 }, PhoneSwipe { "LongAndQuick", 200.0f, 100 }),
    [](const auto& info) { return info.param.name; });

// The first frame drawn with the screen, the frame of the click, already
// shows the first page with its dot and arrows, not the page it was left on.
TEST_F(TitleManagerTest, EveryOpeningStartsOnTheFirstPage)
{
    StartTitle();
    Press(std::string(MENU) + "ButtonHelp");
    Press(std::string(HELP) + "ArrowRight");
    Run().Frames(12);
    Press(std::string(HELP) + "ArrowRight");
    Run().Frames(12);
    // Help is left on its last page on purpose, so that a leftover index, marker position or
    // overlay would show up at the next opening.
    ASSERT_TRUE(Shown(std::string(HELP) + "Page3_b"));
    Press(std::string(HELP) + "BackButton");
    Run().Frames(1);

    ASSERT_TRUE(Run().Click(std::string(MENU) + "ButtonHelp"));
    ASSERT_TRUE(Shown(std::string(HELP)));
    EXPECT_EQ(Catalog().NowPageIndex(), 0);
    EXPECT_FALSE(Shown(std::string(HELP) + "Page3_b"));
    EXPECT_EQ(Node(std::string(HELP) + "Page").LocalPosition().x, 0.0f);
    EXPECT_EQ(Node(std::string(HELP) + "Point/PointNow").LocalPosition(),
        Node(std::string(HELP) + "Point/Point0").LocalPosition());
    EXPECT_FALSE(Shown(std::string(HELP) + "ArrowLeft"));
    EXPECT_TRUE(Shown(std::string(HELP) + "ArrowRight"));
}

TEST_F(TitleManagerTest, TheBackKeyOnTheWaitingMenuQuitsInThatFrame)
{
    StartTitle();
    // Back returns false here because the run has ended, unlike on an open screen, where the tests
    // below expect true.
    EXPECT_FALSE(Run().Back(1));
    EXPECT_TRUE(Run().HasQuit());
}

// The back key on a screen does what that screen's back button does, once
// per press: the menu comes back at once, and a key still held there does
// not quit the game; the next press does.
class TitleManagerBackKeyTest : public TitleFixture, public ::testing::WithParamInterface<const char*> { };

TEST_P(TitleManagerBackKeyTest, TheBackKeyClosesTheScreenAndOnlyAFreshPressQuits)
{
    StartTitle();
    const std::string screen = std::string("TitleManager/Scene/") + GetParam();
    Press(std::string(MENU) + "Button" + GetParam());
    ASSERT_TRUE(Shown(screen));
    ASSERT_TRUE(Run().Back(30));
    EXPECT_TRUE(Shown(MENU));
    EXPECT_FALSE(Shown(screen));
    EXPECT_EQ(Title()->GetState(), TitleManager::State::finish);
    ASSERT_TRUE(Run().Frames(1)); // let go
    EXPECT_FALSE(Run().Back(1));
    EXPECT_TRUE(Run().HasQuit());
}

INSTANTIATE_TEST_SUITE_P(Screens, TitleManagerBackKeyTest, ::testing::Values("Record", "Help", "Setting"));

// Left by the back key in the middle of a slide, the help screen opens again
// on its first page, and its page, dots and arrows go together from there.
TEST_F(TitleManagerTest, TheHelpPagesLeftByTheBackKeyMidSlideTurnAsEverOnTheNextVisit)
{
    StartTitle();
    Press(std::string(MENU) + "ButtonHelp");
    Press(std::string(HELP) + "ArrowRight");
    Run().Frames(3);
    ASSERT_TRUE(Run().Back(1));
    ASSERT_TRUE(Run().Frames(1));
    ASSERT_TRUE(Shown(MENU));

    Press(std::string(MENU) + "ButtonHelp");
    EXPECT_EQ(Node(std::string(HELP) + "Page").LocalPosition().x, 0.0f);
    Press(std::string(HELP) + "ArrowRight");
    Run().Frames(11);
    EXPECT_EQ(Catalog().NowPageIndex(), 1);
    EXPECT_FLOAT_EQ(Node(std::string(HELP) + "Page").LocalPosition().x, -1079.925f);
    EXPECT_EQ(Node(std::string(HELP) + "Point/PointNow").LocalPosition(),
        Node(std::string(HELP) + "Point/Point1").LocalPosition());
    EXPECT_TRUE(Shown(std::string(HELP) + "ArrowLeft"));
}

// Over the reset question the back key is its CANCEL: the question closes,
// the statistics stay, and the settings screen stays open until the next
// press, which goes back to the menu.
TEST_F(TitleManagerTest, TheBackKeyOverTheResetQuestionCancelsIt)
{
    store.SetInts({ { "record_1", 7 } });
    StartTitle();
    Press(std::string(MENU) + "ButtonSetting");
    Press(std::string(SETTING) + "Initialize/ButtonExecute");
    ASSERT_TRUE(Shown(std::string(SETTING) + "Initialize/Confirm"));
    ASSERT_TRUE(Run().Back(5));
    EXPECT_FALSE(Shown(std::string(SETTING) + "Initialize/Confirm"));
    EXPECT_TRUE(Shown(SETTING));
    EXPECT_EQ(Title()->GetState(), TitleManager::State::setting);
    EXPECT_EQ(GameRecordManager::Instance()->GetRecord(1), 7);
    ASSERT_TRUE(Run().Frames(1)); // let go
    ASSERT_TRUE(Run().Back(1));
    ASSERT_TRUE(Run().Frames(1));
    EXPECT_TRUE(Shown(MENU));
    EXPECT_EQ(store.GetInt("record_1"), 7);
}

// A key already down while the title builds itself (held on from the match)
// neither keeps the menu from showing nor quits from it.
TEST_F(TitleManagerTest, ABackKeyHeldFromTheStartWaitsForItsRelease)
{
    world.Start(WithStore(store));
    Run().Input().SetBackHeld(true);
    ASSERT_TRUE(Run().Frames(30));
    ASSERT_NE(Title(), nullptr);
    EXPECT_EQ(Title()->GetState(), TitleManager::State::finish);
    EXPECT_TRUE(Shown(MENU));
    Run().Input().SetBackHeld(false);
    ASSERT_TRUE(Run().Frames(1));
    EXPECT_FALSE(Run().Back(1));
}

} // namespace
