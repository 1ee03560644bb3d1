/*
 * Exercises the ten stored counters of GameRecordManager inside a headless application. StartWith
 * seeds a recording store, lets start-up load from it and hands back the live singleton. The tests
 * then change the list in memory, call Save where storage matters, and look at the list, at the
 * stored record_ keys or at the batches in store->writes.
 */
#include "GameRecordManager.h"
#include "ShellWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

namespace {

using Store = std::map<std::string, int32_t>;

class GameRecordManagerTest : public ::testing::Test {
protected:
    GameRecordManager& StartWith(Store stored)
    {
        store = std::make_unique<RecordingStore>(std::move(stored));
        world.Start(WithStore(*store)).Frames(3);
        // With an empty store, start-up saves the option defaults as a batch of its own. Left in
        // place, it would break the check that Save makes exactly one.
        store->writes.clear();
        return *GameRecordManager::Instance();
    }
    // Picks out the record_ keys, since the same store also holds the option keys. The rfind from
    // position 0 is a prefix test.
    Store RecordKeys() const
    {
        Store records;
        for (const auto& [key, value] : store->All())
            if (key.rfind("record_", 0) == 0)
                records[key] = value;
        return records;
    }

    ShellWorld world;
    std::unique_ptr<RecordingStore> store;
};

TEST_F(GameRecordManagerTest, FirstRunShowsTenZerosAndWritesNothing)
{
    GameRecordManager& records = StartWith({});
    EXPECT_EQ(records.record, std::vector<int32_t>(10, 0));
    EXPECT_EQ(records.maxRecord, 10);
    EXPECT_TRUE(RecordKeys().empty());
}

TEST_F(GameRecordManagerTest, LoadsTheKeysThatExistAndKeepsZerosElsewhere)
{
    GameRecordManager& records = StartWith({ { "record_3", 5 } });
    EXPECT_EQ(records.record, (std::vector<int32_t> { 0, 0, 0, 5, 0, 0, 0, 0, 0, 0 }));
}

TEST_F(GameRecordManagerTest, SaveWritesAllTenKeysInOneBatch)
{
    GameRecordManager& records = StartWith({});
    records.AddRecord(0, 1);
    records.Save();
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_EQ(store->writes.front().size(), 10u);
    EXPECT_EQ(RecordKeys(),
        (Store { { "record_0", 1 }, { "record_1", 0 }, { "record_2", 0 }, { "record_3", 0 }, { "record_4", 0 },
            { "record_5", 0 }, { "record_6", 0 }, { "record_7", 0 }, { "record_8", 0 }, { "record_9", 0 } }));
}

TEST_F(GameRecordManagerTest, ResetLeavesTenStoredZeros)
{
    // Three of the ten keys exist beforehand, so the size check shows that Save creates the other
    // seven.
    GameRecordManager& records = StartWith({ { "record_0", 12 }, { "record_7", 3 }, { "record_9", 40 } });
    records.InitRecord();
    records.Save();
    const Store stored = RecordKeys();
    ASSERT_EQ(stored.size(), 10u);
    for (const auto& [key, value] : stored)
        EXPECT_EQ(value, 0) << key;
}

TEST_F(GameRecordManagerTest, AnIndexOutsideTheListChangesNothing)
{
    GameRecordManager& records = StartWith({ { "record_9", 4 } });
    // 10 is the first index past the list and -1 the last before it.
    records.SetRecord(10, 7);
    records.AddRecord(-1, 7);
    EXPECT_EQ(records.GetRecord(10), 0);
    EXPECT_EQ(records.record, (std::vector<int32_t> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 4 }));
}

TEST_F(GameRecordManagerTest, KeepsNoWinRate)
{
    GameRecordManager& records = StartWith({ { "record_1", 8 } });
    records.SetWinRate(1, 0.5f);
    records.AddWinRate(1, 0.5f);
    EXPECT_EQ(records.GetWinRate(1), 0.0f);
    EXPECT_EQ(records.CalcWinRate(1), 0.0f);
}

struct AddCase {
    int32_t start;
    int32_t add;
    int32_t expected;
};

class AddRecordTest : public GameRecordManagerTest, public ::testing::WithParamInterface<AddCase> { };

// A count at the 32-bit limit stays there instead of wrapping round.
TEST_P(AddRecordTest, AddsAndSaturatesAtTheLimits)
{
    GameRecordManager& records = StartWith({ { "record_4", GetParam().start } });
    records.AddRecord(4, GetParam().add);
    EXPECT_EQ(records.GetRecord(4), GetParam().expected);
}

// The second case would reach 2147483651 and is held at 2147483647; the fourth is held at the
// lower limit. The last pairs both extremes, whose sum of -1 fits and must not be clamped.
INSTANTIATE_TEST_SUITE_P(Sums, AddRecordTest,
    ::testing::Values(AddCase { 10, -3, 7 }, AddCase { INT32_MAX - 1, 5, INT32_MAX },
        AddCase { INT32_MAX, 1, INT32_MAX }, AddCase { INT32_MIN + 1, -5, INT32_MIN },
        AddCase { INT32_MAX, INT32_MIN, -1 }));

} // namespace
