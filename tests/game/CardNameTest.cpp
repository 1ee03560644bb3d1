#include "CardName.h"
#include "Data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(CardNameTest, NamesTheCardsBySuitLetterAndRankPlusOne)
{
    const std::vector<std::pair<int, std::string>> cases {
        { 0, "s01" },
        { 9, "s10" },
        { 12, "s13" },
        { 13, "c01" },
        { 25, "c13" },
        { 26, "h01" },
        { 30, "h05" },
        { 39, "d01" },
        { 51, "d13" },
    };
    for (const auto& [index, name] : cases) {
        EXPECT_EQ(CardName::Of(index), name) << index;
        EXPECT_EQ(CardName::IndexOf(name), index) << name;
    }
}

TEST(CardNameTest, EveryCardHasItsOwnNameAndReadsBackAsItself)
{
    std::set<std::string> names;
    for (int index = 0; index < Data::TRUMP_MAX; ++index) {
        names.insert(CardName::Of(index));
        EXPECT_EQ(CardName::IndexOf(CardName::Of(index)), index);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(Data::TRUMP_MAX));
}

// Only the names as they are written are cards: the back, the piles, other
// letter case, a rank out of 1 ... 13, a digit missing or one too many.
TEST(CardNameTest, AnyOtherNameIsNoCard)
{
    for (const char* name :
        { "z01", "Drop0", "Hand", "", "S01", "x01", "s00", "s14", "d20", "s1", "s001", "s0a", " s01", "s01 ", "s-1" })
        EXPECT_EQ(CardName::IndexOf(name), -1) << '"' << name << '"';
}

} // namespace
