#include "DataGameRecord.h"
#include "MatchFixture.h"
#include "engine/core/AudioSource.h"

#include <array>
#include <functional>

namespace {

constexpr const char* CONFIRM = "GameManager/Scene/UI/LeaveConfirm";
constexpr const char* CANCEL_BUTTON = "GameManager/Scene/UI/LeaveConfirm/ButtonCancel";
constexpr const char* YES_BUTTON = "GameManager/Scene/UI/LeaveConfirm/ButtonYes";
constexpr const char* TITLE_BUTTON = "GameManager/Scene/UI/GameEnd/ButtonTitle";
constexpr const char* ADVERT_CLOSE = "ReelbreakInterstitial/Overlay/CloseButton";
constexpr double FRAME = 1.0 / 60.0;

using Records = std::array<int, 10>;

class GameManagerLeaveTest : public MatchFixture {
protected:
    // Held for a frame and let go in the next, when it acts.
    void PressBack()
    {
        Run().Back();
        Run().Frames(1);
    }
    bool IsAsking() { return Scene().Root().Find(CONFIRM)->ActiveInHierarchy(); }
    Records AllRecords()
    {
        Records all {};
        for (int i = 0; i < 10; ++i)
            all[static_cast<size_t>(i)] = Record(i);
        return all;
    }
    // Everything that moves on by itself in main play: the state, every wait
    // of the match and of the opponent, and where every card lies.
    std::vector<std::string> Table()
    {
        std::vector<std::string> table { std::to_string(static_cast<int>(Gm()->GetState())),
            std::to_string(Gm()->localState), std::to_string(Gm()->waitTimer), std::to_string(Gm()->waitGetTimer),
            std::to_string(Gm()->waitDropTimer), std::to_string(Gm()->noActionTimer),
            Gm()->AIDropObject ? Gm()->AIDropObject->Name() : "" };
        for (engine::Node* pile : { &MeHand(), &MeOpen(), &EnemyHand(), &EnemyOpen(), &Drop(0), &Drop(1) })
            for (size_t i = 0; i < pile->ChildCount(); ++i) {
                const engine::Vec3 at = pile->Child(i)->LocalPosition();
                table.push_back(pile->Child(i)->Name() + "@" + std::to_string(at.x) + "," + std::to_string(at.y));
            }
        return table;
    }
};

// The back key in main play asks, and while it asks the match stands still:
// no game time passes (the opponent's waits, a draw under way, the stall
// timers), and neither a tap on the stock nor a drag reaches the table.
// CANCEL goes on one frame's time after the step before the question.
TEST_F(GameManagerLeaveTest, TheQuestionStopsTheMatchUntilCancel)
{
    StartMainPlay(4);
    Lay({ "s02", "s05" }, { "h02", "h09", "d05" }, { "h01" }, { "d10" });
    Run().Tap(ME_STOCK); // a draw under way, and the opponent will play h02 on the Ace
    Run().Back();
    const double lastStep = Now() + FRAME;
    Run().Frames(1);
    ASSERT_TRUE(IsAsking());
    EXPECT_TRUE(Scene().IsTimeHeld());
    const std::vector<std::string> before = Table();
    for (int i = 0; i < 300; ++i)
        Run().Frames(1);
    Run().Tap(ME_STOCK);
    Run().Drag(At("s02"), PILE0);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(Now(), lastStep);
    EXPECT_EQ(Gm()->dragMode, 0);

    ASSERT_TRUE(Run().Click(CANCEL_BUTTON));
    EXPECT_FALSE(IsAsking());
    Run().Frames(1);
    EXPECT_FALSE(Scene().IsTimeHeld());
    EXPECT_DOUBLE_EQ(Now(), lastStep + FRAME);
    Run().Seconds(2.0);
    EXPECT_NE(Table(), before); // the draw arrived, the opponent played
    EXPECT_EQ(MeOpen().ChildCount(), 3u);
}

// The back key again is CANCEL; a card held when the question opens goes
// back to its place, and no drag is left half done.
TEST_F(GameManagerLeaveTest, TheBackKeyAgainGoesOnAndAHeldCardGoesBack)
{
    StartMainPlay();
    Lay({ "s02", "s05" }, { "h07" }, { "h01" }, { "d10" }, -1, 0);
    const engine::Vec3 place = Card("s05").LocalPosition();
    Run().PointerTo(At("s05"));
    Run().Down();
    Run().Frames(1);
    Run().PointerTo(NO_PILE);
    Run().Frames(1);
    ASSERT_EQ(Gm()->dragMode, 1);
    PressBack();
    ASSERT_TRUE(IsAsking());
    EXPECT_EQ(Gm()->dragMode, 0);
    EXPECT_FALSE(Gm()->dragObject);
    EXPECT_EQ(Card("s05").LocalPosition(), place);
    Run().Up();
    PressBack();
    EXPECT_FALSE(IsAsking());
    Run().Frames(5);
    EXPECT_EQ(Card("s05").LocalPosition(), place);
    EXPECT_EQ(Gm()->dragMode, 0);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::main);
}

// YES counts the match exactly as a lost match with the same counts (the
// loss of the endings' table: blocks 2 and 3, a best run of 5, a stored
// winning streak of 2), saved in one write with the mark cleared, and the
// title comes back, the music stopped and time going on.
TEST_F(GameManagerLeaveTest, YesCountsALossAndGoesToTheTitle)
{
    store.SetInts({ { "savedata_game_001", 2 }, { "savedata_game_002", 0 } });
    StartMainPlay(1, 1);
    Gm()->deterCounter = 2;
    Gm()->deteredCounter = 3;
    Gm()->putMeLeftMax = 3;
    Gm()->putMeRightMax = 5;
    PressBack();
    store.writes.clear();
    ASSERT_TRUE(Run().Click(YES_BUTTON));

    const std::vector<std::vector<std::string>> oneWrite = { { "record_0", "record_1", "record_2", "record_3",
        "record_4", "record_5", "record_6", "record_7", "record_8", "record_9", "savedata_option_",
        "savedata_option_sound", "savedata_game_001", "savedata_game_002", "savedata_game_003" } };
    EXPECT_EQ(store.writes, oneWrite);
    EXPECT_EQ(AllRecords(), (Records { 0, 0, 1, 0, 2, 3, 5, 0, 1, 0 }));
    EXPECT_EQ(store.GetInt("record_2"), 1);
    EXPECT_EQ(MainManager::Instance()->continueWin, 0);
    EXPECT_EQ(MainManager::Instance()->continueLose, 1);
    EXPECT_EQ(store.GetInt("savedata_game_002"), 1);
    EXPECT_EQ(store.GetInt("savedata_game_003"), 0);
    EXPECT_FALSE(Scene().IsTimeHeld());
    const engine::AudioSource* music = nullptr;
    Scene().VisitComponents([&](engine::Component& c) {
        if (!music)
            if (auto* source = dynamic_cast<engine::AudioSource*>(&c);
                source && source->Loop() == engine::WrapMode::Loop)
                music = source;
    });
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->IsPlaying());
    Run().Frames(1);
    EXPECT_EQ(Scene().FindFirst<GameManager>(), nullptr);
    EXPECT_NE(Scene().FindByName("TitleManager"), nullptr);
}

// The opening restart is a match in play: the back key asks there too, and
// YES counts a loss before any card was played.
TEST_F(GameManagerLeaveTest, TheOpeningIsAMatchInPlay)
{
    StartMatch();
    PressBack();
    ASSERT_TRUE(IsAsking());
    Run().Tap(ME_STOCK);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::start); // the opening card waits
    ASSERT_TRUE(Run().Click(YES_BUTTON));
    EXPECT_EQ(Record(DataGameRecord::RECORD_LOSE), 1);
    EXPECT_EQ(MainManager::Instance()->continueLose, 1);
}

// Once play has ended the match is decided, and the back key never asks:
// on the way to the finish panel it does nothing, the finish panel and the
// thanks card take it as a tap (after their quiet second), and the result
// panel as its title button, while nothing covers it.
TEST_F(GameManagerLeaveTest, AfterPlayTheBackKeyLeadsOutAsTheScreenAllows)
{
    StartMainPlay(1, 0, false);
    Lay({}, { "h10", "h11" }, { "h07" }, { "d07" }, 0, 5); // a win
    UntilState(GameManager::State::main, 4);
    PressBack();
    EXPECT_FALSE(IsAsking());
    UntilState(GameManager::State::finish, 1);
    PressBack(); // the quiet second
    EXPECT_EQ(Gm()->GetState(), GameManager::State::finish);
    UntilState(GameManager::State::finish, 2);
    PressBack();
    ASSERT_EQ(Gm()->GetState(), GameManager::State::thanks);
    UntilState(GameManager::State::thanks, 2);
    PressBack();
    ASSERT_EQ(Gm()->GetState(), GameManager::State::end);
    Run().Frames(1);
    EXPECT_EQ(Record(DataGameRecord::RECORD_WIN), 1); // recorded as played out
    EXPECT_EQ(Record(DataGameRecord::RECORD_LOSE), 0);
    PressBack();
    Run().Frames(1);
    EXPECT_EQ(Scene().FindFirst<GameManager>(), nullptr);
    EXPECT_NE(Scene().FindByName("TitleManager"), nullptr);
}

// The advert over the result panel keeps the back key from leaving behind
// it; once the advert is closed, the back key is the title button again.
TEST_F(GameManagerLeaveTest, TheResultPanelLeavesOnlyOnceTheAdvertIsGone)
{
    withAdvert = true;
    StartMainPlay();
    Lay({ "s05" }, {}, { "h07" }, { "d07" }, -1, 0); // a loss
    UntilState(GameManager::State::finish, 2);
    Run().Tap(EMPTY_TABLE);
    Run().Frames(2);
    ASSERT_TRUE(Scene().Root().Find(ADVERT_CLOSE)->ActiveInHierarchy());
    PressBack();
    EXPECT_NE(Scene().FindFirst<GameManager>(), nullptr);
    Run().Seconds(3.1); // the close button unlocks
    ASSERT_TRUE(Run().Click(ADVERT_CLOSE));
    Run().Frames(1);
    ASSERT_TRUE(Scene().Root().Find(TITLE_BUTTON)->ActiveInHierarchy());
    PressBack();
    Run().Frames(1);
    EXPECT_EQ(Scene().FindFirst<GameManager>(), nullptr);
}

} // namespace
