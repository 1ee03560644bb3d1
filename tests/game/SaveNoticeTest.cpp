#include "SaveNotice.h"
#include "Ads/ReelbreakInterstitial.h"
#include "DataGameRecord.h"
#include "Language.h"
#include "MatchFixture.h"
#include "engine/core/Text.h"
#include "engine/core/UiLayer.h"

namespace {

constexpr const char* PANEL = "SaveNotice/Panel";
constexpr const char* RETRY_BUTTON = "GameManager/Scene/UI/GameEnd/ButtonOneMore";

class SaveNoticeTest : public MatchFixture {
protected:
    bool IsShown() { return Scene().Root().Find(PANEL)->ActiveInHierarchy(); }
    std::string Shown() { return Scene().Root().Find("SaveNotice/Panel/Message")->Require<engine::Text>().GetText(); }
    // Plays a win out to the result panel, the finish panel tapped away
    // after its quiet second.
    void WinToTheResult()
    {
        Lay({}, { "h10", "h11" }, { "h07" }, { "d07" }, 0, 5);
        UntilState(GameManager::State::finish, 2);
        Run().Tap(EMPTY_TABLE);
        UntilState(GameManager::State::end, 1);
    }
};

// A won match whose result cannot be kept: the player is told on screen, in
// the game's language, while the result panel shows, and plays on; the
// values stay in memory. Told once: a later save that fails as well says
// nothing new, and the notice goes after a few seconds.
struct LanguageCase {
    const char* language;
    const char* notice;
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.language; }

class SaveNoticeLanguageTest : public SaveNoticeTest, public ::testing::WithParamInterface<LanguageCase> { };

TEST_P(SaveNoticeLanguageTest, AResultThatCannotBeKeptIsToldOnce)
{
    engine::HeadlessOptions options = WithStore(store);
    options.languages = { GetParam().language };
    options.omitNodes = { "ReelbreakInterstitial" };
    store.SetInts({ { "savedata_option_", 1 }, { "savedata_thanks_", 1 } });
    world.Start(options).Frames(2);
    MainManager::Instance()->state = MainManager::State::Game;
    Run().Frames(2);
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    ASSERT_FALSE(IsShown());

    store.keeps = false;
    WinToTheResult();
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(Shown(), GetParam().notice);
    EXPECT_EQ(GameRecordManager::Instance()->GetRecord(DataGameRecord::RECORD_WIN), 1);
    EXPECT_EQ(store.GetInt("record_1"), 1); // still in memory, for the next save to keep
    EXPECT_EQ(MainManager::Instance()->continueWin, 1);

    Run().Seconds(SaveNotice::SHOW_SECONDS);
    EXPECT_FALSE(IsShown());
    ASSERT_TRUE(Run().Click(RETRY_BUTTON)); // fails again: nothing new
    Run().Frames(3);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Gm()->GetState(), GameManager::State::start);
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeLanguageTest,
    ::testing::Values(LanguageCase { "en", "Your records could not be saved.\nPlay on: the game keeps trying." },
        LanguageCase { "ja", "記録を保存できませんでした。\nこのまま遊べます。保存は自動でやり直します。" }),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.language); });

// While saving works nothing is said, a whole match long.
TEST_F(SaveNoticeTest, NothingIsSaidWhileSavingWorks)
{
    StartMainPlay();
    Lay({}, { "h10", "h11" }, { "h07" }, { "d07" }, 0, 5);
    for (int i = 0; i < 1200 && !(Gm()->GetState() == GameManager::State::end && Gm()->localState == 1); ++i) {
        if (Gm()->GetState() == GameManager::State::finish && Gm()->localState == 2)
            Run().Tap(EMPTY_TABLE);
        else
            Run().Frames(1);
        ASSERT_FALSE(IsShown()) << i;
    }
    EXPECT_EQ(store.GetInt("record_1"), 1);
}

// The notice goes at once when a save works again; a save that fails after
// that is a new failure and is told again.
TEST_F(SaveNoticeTest, GoesWhenSavingWorksAndIsToldAnewAfter)
{
    StartMainPlay();
    store.keeps = false;
    MainManager::Instance()->Save(1);
    Run().Frames(1);
    ASSERT_TRUE(IsShown());
    Run().Seconds(1.0);
    store.keeps = true;
    MainManager::Instance()->Save(1);
    Run().Frames(1);
    EXPECT_FALSE(IsShown());
    store.keeps = false;
    MainManager::Instance()->Save(0);
    Run().Frames(1);
    EXPECT_TRUE(IsShown());
}

// A damaged save dropped at start is told first, and a failing save found
// meanwhile waits its turn. The notice lies over everything, the advert
// included, and takes no press: a button under it stays in reach.
TEST_F(SaveNoticeTest, ADroppedSaveIsToldFirstAndTheNoticeTakesNoPress)
{
    store.dropped = true;
    store.keeps = false;
    withAdvert = true;
    StartMainPlay();
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(Shown(), Language::sentenceEn->at(Language::INGAME_SAVE_DROPPED));
    EXPECT_GT(Scene().Root().Find("SaveNotice")->Require<engine::UiLayer>().SortOrder(),
        ReelbreakInterstitial::OVERLAY_SORT_ORDER);
    engine::Node& debug = *Gm()->goDebug;
    debug.SetActive(true);
    debug.SetLocalPosition(Scene().Root().Find(PANEL)->WorldPosition());
    const std::vector<engine::Node*> buttons = Scene().ReachableButtons();
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), debug.Find("Button")), buttons.end());
    Run().Seconds(SaveNotice::SHOW_SECONDS);
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(Shown(), Language::sentenceEn->at(Language::INGAME_SAVE_FAILED));
    Run().Seconds(SaveNotice::SHOW_SECONDS);
    EXPECT_FALSE(IsShown());
}

} // namespace
