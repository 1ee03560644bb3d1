/*
 * Checks a key-value store held in memory: its starting contents, single and batched writes, and
 * the zero that an absent key reads as.
 */
#include "engine/core/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MemoryKeyValueStoreTest, MissingKeysReadZeroAndWritesAreKept)
{
    MemoryKeyValueStore store({ { "record_0", 3 } });
    EXPECT_TRUE(store.HasKey("record_0"));
    EXPECT_EQ(store.GetInt("record_0"), 3);
    EXPECT_FALSE(store.HasKey("record_1"));
    EXPECT_EQ(store.GetInt("record_1"), 0);

    store.SetInt("record_1", -7);
    // The batch overwrites record_0, adds record_2 at the int32_t maximum and leaves record_1
    // alone.
    store.SetInts({ { "record_0", 4 }, { "record_2", 2147483647 } });
    EXPECT_EQ(store.All(),
        (std::map<std::string, int32_t> { { "record_0", 4 }, { "record_1", -7 }, { "record_2", 2147483647 } }));
}

} // namespace
} // namespace engine
