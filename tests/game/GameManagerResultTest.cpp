#include "DataGameRecord.h"
#include "MatchFixture.h"

#include <array>
#include <cstdint>
#include <limits>

namespace {

constexpr const char* RETRY_BUTTON = "GameManager/Scene/UI/GameEnd/ButtonOneMore";
constexpr const char* TITLE_BUTTON = "GameManager/Scene/UI/GameEnd/ButtonTitle";
constexpr const char* DEBUG_BUTTON = "GameManager/Scene/UI/Debug/Button";

using Records = std::array<int, 10>;

class GameManagerResultTest : public MatchFixture {
protected:
    enum class Ending { Win, Lose, Draw };

    void LayEnding(Ending ending)
    {
        switch (ending) {
        case Ending::Win: // the opponent keeps 2 row and 5 stock cards
            Lay({}, { "h10", "h11" }, { "h07" }, { "d07" }, 0, 5);
            break;
        case Ending::Lose:
            Lay({ "s05" }, {}, { "h07" }, { "d07" }, -1, 0);
            break;
        case Ending::Draw:
            Lay({}, {}, { "h07" }, { "d07" }, 0, 0);
            break;
        }
    }
    // Runs through the end of play, the finish panel (tapped away) and into
    // the result panel.
    void UntilResult()
    {
        for (int frame = 0; frame < 1200 && !IsShowingResult(); ++frame) {
            if (Gm()->GetState() == GameManager::State::finish && Gm()->localState == 2)
                Run().Tap(EMPTY_TABLE);
            else
                Run().Frames(1);
        }
        ASSERT_TRUE(IsShowingResult());
    }
    bool IsShowingResult() { return Gm()->GetState() == GameManager::State::end && Gm()->localState == 1; }
    Records AllRecords()
    {
        Records all {};
        for (int i = 0; i < 10; ++i)
            all[static_cast<size_t>(i)] = Record(i);
        return all;
    }
    Records StoredRecords()
    {
        Records all {};
        for (int i = 0; i < 10; ++i)
            all[static_cast<size_t>(i)] = store.GetInt("record_" + std::to_string(i));
        return all;
    }
    std::string Badge()
    {
        std::string shown;
        for (const char* name : { "Win", "Lose", "Draw" })
            if (Gm()->goGameEnd->FindChild(name)->ActiveSelf())
                shown += name;
        return shown;
    }
};

// The result, the streaks and the ten statistics, each saved, for every way
// a match can end; the counters of the match are set to known values first
// and the stored winning streak is 2.
struct EndingCase {
    const char* name;
    int ending; // an Ending, or -1 for the debug finish
    const char* badge;
    int continueWin;
    int continueLose;
    Records records;
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class GameManagerEndingTest : public GameManagerResultTest, public ::testing::WithParamInterface<EndingCase> { };

TEST_P(GameManagerEndingTest, ResultsStreaksAndStatistics)
{
    const EndingCase& c = GetParam();
    store.SetInts({ { "savedata_game_001", 2 }, { "savedata_game_002", 0 } });
    StartMainPlay();
    Gm()->deterCounter = 2;
    Gm()->deteredCounter = 3;
    Gm()->putMeLeftMax = 3;
    Gm()->putMeRightMax = 5;
    if (c.ending < 0)
        Gm()->DebugGame(1);
    else
        LayEnding(static_cast<Ending>(c.ending));
    store.writes.clear();
    UntilResult();

    // The whole result in one write, the match's mark cleared with it: a
    // crash lands all of it or none.
    const std::vector<std::string> oneWrite = { "record_0", "record_1", "record_2", "record_3", "record_4", "record_5",
        "record_6", "record_7", "record_8", "record_9", "savedata_option_", "savedata_option_sound",
        "savedata_game_001", "savedata_game_002", "savedata_game_003" };
    ASSERT_FALSE(store.writes.empty());
    EXPECT_EQ(store.writes.back(), oneWrite);
    EXPECT_EQ(store.GetInt("savedata_game_003"), 0);
    EXPECT_EQ(Badge(), c.badge);
    EXPECT_TRUE(Gm()->goGameEnd->ActiveSelf());
    EXPECT_FALSE(Gm()->goGameFinish->ActiveSelf());
    EXPECT_EQ(MainManager::Instance()->continueWin, c.continueWin);
    EXPECT_EQ(MainManager::Instance()->continueLose, c.continueLose);
    EXPECT_EQ(store.GetInt("savedata_game_001"), c.continueWin);
    EXPECT_EQ(store.GetInt("savedata_game_002"), c.continueLose);
    EXPECT_EQ(AllRecords(), c.records);
    EXPECT_EQ(StoredRecords(), c.records);
}

INSTANTIATE_TEST_SUITE_P(Endings, GameManagerEndingTest,
    ::testing::Values(EndingCase { "win", 0, "Win", 3, 0, { 0, 1, 0, 0, 2, 3, 5, 3, 0, 7 } },
        EndingCase { "loss", 1, "Lose", 0, 1, { 0, 0, 1, 0, 2, 3, 5, 0, 1, 0 } },
        EndingCase { "draw", 2, "Draw", 0, 0, { 0, 0, 0, 1, 2, 3, 5, 0, 0, 0 } },
        EndingCase { "debug", -1, "", 2, 0, { 0, 0, 0, 0, 2, 3, 0, 0, 0, 0 } }),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// A streak edited up to the 32-bit limit stays there through one more win
// or loss (it used to overflow to -2147483648), and so does its best.
TEST_F(GameManagerResultTest, StreaksStopAtTheThirtyTwoBitLimit)
{
    constexpr int LIMIT = std::numeric_limits<int32_t>::max();
    for (const Ending ending : { Ending::Win, Ending::Lose }) {
        const bool win = ending == Ending::Win;
        SCOPED_TRACE(win ? "win" : "loss");
        store.SetInts({ { "savedata_game_001", LIMIT }, { "savedata_game_002", LIMIT } });
        StartMainPlay();
        LayEnding(ending);
        UntilResult();
        const char* streak = win ? "savedata_game_001" : "savedata_game_002";
        const int best
            = win ? DataGameRecord::RECORD_MAXIMUM_CONTINUE_WIN : DataGameRecord::RECORD_MAXIMUM_CONTINUE_LOSE;
        EXPECT_EQ(store.GetInt(streak), LIMIT);
        EXPECT_EQ(win ? MainManager::Instance()->continueWin : MainManager::Instance()->continueLose, LIMIT);
        EXPECT_EQ(Record(best), LIMIT);
    }
}

// Three wins, a loss and a draw in a row, each new match by the retry
// button: the streaks follow, the best streaks stay, every retry counts a
// play, and each new deal starts with 52 cards and every counter at zero.
TEST_F(GameManagerResultTest, RetriesDealAFreshMatchAndStreaksFollowTheResults)
{
    StartMainPlay();
    const Ending endings[] = { Ending::Win, Ending::Win, Ending::Win, Ending::Lose, Ending::Draw };
    const std::pair<int, int> streaks[] = { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 0, 1 }, { 0, 0 } };
    for (size_t match = 0; match < std::size(endings); ++match) {
        if (match > 0) {
            ASSERT_TRUE(Run().Click(RETRY_BUTTON));
            EXPECT_FALSE(Gm()->goGameEnd->ActiveSelf());
            EXPECT_EQ(Gm()->GetState(), GameManager::State::init);
            EXPECT_EQ(Record(DataGameRecord::RECORD_TOTAL_PLAY), static_cast<int>(match));
            EXPECT_EQ(store.GetInt("record_0"), static_cast<int>(match));
            Run().Frames(1);
            EXPECT_EQ(Gm()->GetState(), GameManager::State::start);
            EXPECT_EQ(CardNodeCount(), 52u);
            size_t named = 0;
            for (int card = 0; card < Data::TRUMP_MAX; ++card)
                named += Scene().FindByName(CardName::Of(card)) ? 1 : 0;
            EXPECT_EQ(named, 52u);
            EXPECT_TRUE(Gm()->drop0Trumps.empty() && Gm()->drop1Trumps.empty());
            EXPECT_TRUE(Gm()->drop0Player.empty() && Gm()->drop1Player.empty());
            EXPECT_EQ(Gm()->deterCounter + Gm()->deteredCounter + Gm()->deliveryNumber, 0);
            EXPECT_EQ(Gm()->putMeLeft + Gm()->putMeLeftMax + Gm()->putMeRight + Gm()->putMeRightMax, 0);
            EXPECT_EQ(Gm()->enemuySpeedToGet, -1.0);
            EXPECT_TRUE(Gm()->isOneDrop);
            EXPECT_TRUE(Gm()->goGameStart->ActiveSelf());
            EXPECT_EQ(Badge(), "");
            Run().Tap(ME_STOCK);
            Run().Frames(2);
        }
        Gm()->putMeLeftMax = static_cast<int>(match);
        LayEnding(endings[match]);
        UntilResult();
        EXPECT_EQ(MainManager::Instance()->continueWin, streaks[match].first) << match;
        EXPECT_EQ(MainManager::Instance()->continueLose, streaks[match].second) << match;
    }
    EXPECT_EQ(Record(DataGameRecord::RECORD_MAXIMUM_CONTINUE_WIN), 3);
    EXPECT_EQ(Record(DataGameRecord::RECORD_MAXIMUM_CONTINUE_LOSE), 1);
    EXPECT_EQ(Record(DataGameRecord::RECORD_PUT_KEEP), 4);
    EXPECT_EQ(Record(DataGameRecord::RECORD_WIN), 3);
}

TEST_F(GameManagerResultTest, BestsAreRaisedOnlyByALargerValue)
{
    StartMainPlay();
    GameRecordManager::Instance()->SetRecord(DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE, 9);
    Gm()->ProcRecord(DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE, 7);
    EXPECT_EQ(Record(DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE), 9);
    Gm()->ProcRecord(DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE, 12);
    EXPECT_EQ(Record(DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE), 12);
    Gm()->ProcRecord(DataGameRecord::RECORD_DETER, 4);
    Gm()->ProcRecord(DataGameRecord::RECORD_DETER, 4);
    EXPECT_EQ(Record(DataGameRecord::RECORD_DETER), 8);
    Gm()->ProcRecord(10, 4); // not a statistic: nothing
    Gm()->ProcRecord(-1, 4);
    EXPECT_EQ(AllRecords(), (Records { 0, 0, 0, 0, 8, 0, 0, 0, 0, 12 }));
}

// The title button leaves no match node behind and counts no play; the
// title comes back on the next frame.
TEST_F(GameManagerResultTest, TheTitleButtonLeavesNoMatchNode)
{
    StartMainPlay();
    LayEnding(Ending::Lose);
    UntilResult();
    ASSERT_TRUE(Run().Click(TITLE_BUTTON));
    EXPECT_EQ(Scene().FindFirst<GameManager>(), nullptr);
    EXPECT_EQ(Scene().FindByName("GameManager"), nullptr);
    EXPECT_EQ(Scene().FindByName("s01"), nullptr);
    Run().Frames(1);
    EXPECT_NE(Scene().FindByName("TitleManager"), nullptr);
    EXPECT_EQ(Record(DataGameRecord::RECORD_TOTAL_PLAY), 0);
}

// A player watching the computer play touches nothing for a while: the
// screen stays on from the deal, through the finish panel, until the result
// panel, and again for the next deal; the title lets it dim. It is asked
// once at each change, not every frame.
TEST_F(GameManagerResultTest, TheScreenStaysOnFromTheDealToTheResultPanel)
{
    using engine::ScreenWake;
    StartMatch();
    const engine::RecordingSystem& system = Run().System();
    EXPECT_EQ(system.ScreenWakes(), std::vector<ScreenWake> { ScreenWake::StaysOn });
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    LayEnding(Ending::Win);
    for (int frame = 0; frame < 1200 && Gm()->GetState() != GameManager::State::end; ++frame) {
        EXPECT_EQ(system.CurrentScreenWake(), ScreenWake::StaysOn) << "frame " << frame;
        if (Gm()->GetState() == GameManager::State::finish && Gm()->localState == 2)
            Run().Tap(EMPTY_TABLE);
        else
            Run().Frames(1);
    }
    Run().Frames(1);
    ASSERT_TRUE(IsShowingResult());
    EXPECT_EQ(system.ScreenWakes(), (std::vector<ScreenWake> { ScreenWake::StaysOn, ScreenWake::MayDim }));

    ASSERT_TRUE(Run().Click(RETRY_BUTTON));
    Run().Frames(1);
    EXPECT_EQ(system.CurrentScreenWake(), ScreenWake::StaysOn);
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    LayEnding(Ending::Lose);
    UntilResult();
    ASSERT_TRUE(Run().Click(TITLE_BUTTON));
    Run().Frames(2);
    EXPECT_EQ(system.CurrentScreenWake(), ScreenWake::MayDim);
}

// The finish panel ignores taps for a second, then a tap ends it at once;
// untouched it ends a little over 5 s after it was shown.
TEST_F(GameManagerResultTest, TheFinishPanelWaitsOneSecondThenATapOrFourMore)
{
    StartMainPlay();
    LayEnding(Ending::Lose);
    while (Gm()->GetState() != GameManager::State::finish)
        Run().Frames(1);
    Run().Frames(1);
    const double shown = Now();
    ASSERT_TRUE(Gm()->goGameFinish->ActiveSelf());
    Run().Tap(EMPTY_TABLE);
    Run().Seconds(0.5);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::finish);
    Run().Seconds(0.6);
    Run().Tap(EMPTY_TABLE);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::end);

    Run().Click(RETRY_BUTTON);
    Run().Frames(1);
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    LayEnding(Ending::Lose);
    while (Gm()->GetState() != GameManager::State::finish)
        Run().Frames(1);
    Run().Frames(1);
    const double again = Now();
    while (Gm()->GetState() == GameManager::State::finish)
        Run().Frames(1);
    EXPECT_GT(Now() - again, 5.0);
    EXPECT_LT(Now() - again, 5.1);
    (void)shown;
}

// On a fresh installation the first finished match shows the thanks card
// once and stores the flag; the card waits for a tap (after a quiet second)
// and is hidden when it is tapped away.
TEST_F(GameManagerResultTest, TheThanksCardFollowsTheFirstMatchOnly)
{
    StartMainPlay(1, 0, false);
    LayEnding(Ending::Lose);
    while (!(Gm()->GetState() == GameManager::State::finish && Gm()->localState == 2))
        Run().Frames(1);
    Run().Tap(EMPTY_TABLE);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::thanks);
    EXPECT_TRUE(MainManager::Instance()->isThanksCard);
    EXPECT_EQ(store.GetInt("savedata_thanks_"), 1);
    Run().Frames(1);
    EXPECT_TRUE(Gm()->goThanksCard->ActiveSelf());
    Run().Tap(EMPTY_TABLE); // within the quiet second
    EXPECT_EQ(Gm()->GetState(), GameManager::State::thanks);
    Run().Seconds(10);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::thanks); // no time-out
    Run().Tap(EMPTY_TABLE);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::end);
    EXPECT_FALSE(Gm()->goThanksCard->ActiveSelf());

    Run().Click(RETRY_BUTTON);
    Run().Frames(1);
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    LayEnding(Ending::Lose);
    UntilResult();
    EXPECT_FALSE(Gm()->goThanksCard->ActiveSelf());
}

// The debug panel shows only with isDebug; its button ends main play 0.5 s
// later and does nothing in any other state.
TEST_F(GameManagerResultTest, TheDebugButtonEndsOnlyMainPlay)
{
    sceneOverrides = R"({"MainManager": {"MainManager": {"isDebug": true}}})";
    StartMatch();
    ASSERT_TRUE(Gm()->goDebug->ActiveSelf());
    ASSERT_TRUE(Run().Click(DEBUG_BUTTON));
    EXPECT_EQ(Gm()->localState, 0);
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    ASSERT_EQ(Gm()->GetState(), GameManager::State::main);
    ASSERT_TRUE(Run().Click(DEBUG_BUTTON));
    EXPECT_EQ(Gm()->localState, 4);
    Run().Seconds(0.55);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::finish);
}

} // namespace
