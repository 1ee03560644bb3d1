#include "MatchResult.h"
#include "DataGameRecord.h"
#include "MatchFixture.h"

#include <array>

namespace {

using Records = std::array<int, 10>;

Records StoredRecords(const engine::KeyValueStore& store)
{
    Records all {};
    for (int i = 0; i < 10; ++i)
        all[static_cast<size_t>(i)] = store.GetInt("record_" + std::to_string(i));
    return all;
}

// The match's mark through one match, for each way it can end: 1 from the
// deal, how the table decided it from the end of play (and through the
// finish panel), and 0 once the result panel has recorded it.
struct MarkCase {
    const char* name;
    int ending; // 0 win, 1 loss, 2 draw, -1 the debug finish
    int markAfterPlay;
};
void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class MatchMarkTest : public MatchFixture, public ::testing::WithParamInterface<MarkCase> { };

TEST_P(MatchMarkTest, SaysWhatAMatchLeftNowWouldCountAs)
{
    sceneOverrides = R"({"MainManager": {"MainManager": {"isDebug": true}}})";
    StartMatch();
    EXPECT_EQ(store.GetInt(MatchResult::KEY_MATCH), 1);
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    EXPECT_EQ(store.GetInt(MatchResult::KEY_MATCH), 1);
    switch (GetParam().ending) {
    case 0:
        Lay({}, { "h10", "h11" }, { "h07" }, { "d07" }, 0, 5);
        break;
    case 1:
        Lay({ "s05" }, {}, { "h07" }, { "d07" }, -1, 0);
        break;
    case 2:
        Lay({}, {}, { "h07" }, { "d07" }, 0, 0);
        break;
    default:
        ASSERT_TRUE(Run().Click("GameManager/Scene/UI/Debug/Button"));
        break;
    }
    for (int i = 0; i < 600 && Gm()->GetState() != GameManager::State::finish; ++i)
        Run().Frames(1);
    EXPECT_EQ(store.GetInt(MatchResult::KEY_MATCH), GetParam().markAfterPlay);
    for (int i = 0; i < 600 && Gm()->GetState() != GameManager::State::end; ++i)
        Run().Frames(1);
    Run().Frames(1);
    EXPECT_EQ(store.GetInt(MatchResult::KEY_MATCH), 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, MatchMarkTest,
    ::testing::Values(
        MarkCase { "win", 0, 2 }, MarkCase { "loss", 1, 3 }, MarkCase { "draw", 2, 4 }, MarkCase { "debug", -1, 0 }),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// At start, before the title shows, a match the last run left unrecorded
// counts as its mark says, with nothing of its own counts (they were never
// stored), in one write that clears the mark. The stored winning streak is
// 2, the losing streak's best 4; a mark that names no match changes nothing.
struct LeftCase {
    const char* name;
    int mark;
    int continueWin;
    int continueLose;
    Records records;
};
void PrintTo(const LeftCase& c, std::ostream* out) { *out << c.name; }

class LeftMatchTest : public ::testing::TestWithParam<LeftCase> { };

TEST_P(LeftMatchTest, CountsAtTheNextStart)
{
    const LeftCase& c = GetParam();
    ShellWorld world;
    RecordingStore store({ { "savedata_option_", 1 }, { "savedata_game_001", 2 }, { "record_1", 5 }, { "record_7", 2 },
        { "record_8", 4 }, { "record_6", 9 }, { MatchResult::KEY_MATCH, c.mark } });
    world.Start(WithStore(store));
    store.writes.clear();
    world.Run().Frames(3);

    EXPECT_EQ(MainManager::Instance()->continueWin, c.continueWin);
    EXPECT_EQ(MainManager::Instance()->continueLose, c.continueLose);
    EXPECT_EQ(StoredRecords(store), c.records);
    EXPECT_EQ(GameRecordManager::Instance()->GetRecord(DataGameRecord::RECORD_WIN), c.records[1]);
    EXPECT_EQ(store.GetInt("savedata_game_001"), c.continueWin);
    EXPECT_EQ(store.GetInt("savedata_game_002"), c.continueLose);
    const bool counts = c.mark >= 1 && c.mark <= 4;
    EXPECT_EQ(store.writes.size(), counts ? 1u : 0u);
    EXPECT_EQ(store.GetInt(MatchResult::KEY_MATCH), counts ? 0 : c.mark);
}

INSTANTIATE_TEST_SUITE_P(Marks, LeftMatchTest,
    ::testing::Values(LeftCase { "inPlay", 1, 0, 1, { 0, 5, 1, 0, 0, 0, 9, 2, 4, 0 } },
        LeftCase { "won", 2, 3, 0, { 0, 6, 0, 0, 0, 0, 9, 3, 4, 0 } },
        LeftCase { "lost", 3, 0, 1, { 0, 5, 1, 0, 0, 0, 9, 2, 4, 0 } },
        LeftCase { "drawn", 4, 0, 0, { 0, 5, 0, 1, 0, 0, 9, 2, 4, 0 } },
        LeftCase { "none", 0, 2, 0, { 0, 5, 0, 0, 0, 0, 9, 2, 4, 0 } },
        LeftCase { "unknown", 7, 2, 0, { 0, 5, 0, 0, 0, 0, 9, 2, 4, 0 } }),
    [](const ::testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.name); });

// A match left by closing the game in the middle of play is a loss at the
// next start, counted once: a third start finds nothing to count.
class LeftByClosingTest : public MatchFixture { };

TEST_F(LeftByClosingTest, CountsOnceAsALossAtTheNextStart)
{
    store.SetInts({ { "savedata_game_001", 2 } });
    StartMainPlay();
    Run().Seconds(1.0);
    ASSERT_EQ(store.GetInt(MatchResult::KEY_MATCH), 1);
    for (int start = 0; start < 2; ++start) {
        world.Start(WithStore(store)).Frames(3);
        EXPECT_EQ(store.GetInt("record_2"), 1);
        EXPECT_EQ(store.GetInt("savedata_game_001"), 0);
        EXPECT_EQ(store.GetInt("savedata_game_002"), 1);
        EXPECT_EQ(store.GetInt(MatchResult::KEY_MATCH), 0);
        EXPECT_NE(Scene().FindByName("TitleManager"), nullptr);
    }
}

} // namespace
