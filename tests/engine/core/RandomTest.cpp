#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

constexpr int DRAWS = 10000;

struct IntRange {
    const char* name;
    int min;
    int max;
    friend void PrintTo(const IntRange& c, std::ostream* out) { *out << c.name; }
};

class RandomIntTest : public testing::TestWithParam<IntRange> { };

// Dealing picks an index with Range(0, count): the count itself must never
// come out, and every smaller index must.
TEST_P(RandomIntTest, StaysBelowTheUpperBoundAndReachesEveryValue)
{
    const auto [name, min, max] = GetParam();
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i) {
        const int value = random.Range(min, max);
        ASSERT_GE(value, min);
        ASSERT_LT(value, max);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), size_t(max - min));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntTest,
    testing::Values(IntRange { "coin", 0, 2 }, IntRange { "four", 0, 4 }, IntRange { "across_zero", -3, 2 },
        IntRange { "offset", 10, 62 }));

TEST(RandomTest, EmptyIntegerRangeAnswersItsMinimum)
{
    Random random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(RandomTest, FloatsStayInsideBothBounds)
{
    Random random(11);
    for (int i = 0; i < DRAWS; ++i) {
        const float value = random.Range(-2.5f, 7.5f);
        ASSERT_GE(value, -2.5f);
        ASSERT_LE(value, 7.5f);
    }
}

// Over a range one float step wide the upper bound is as likely as the
// lower one, which shows that it is included.
TEST(RandomTest, FloatsReachTheUpperBound)
{
    Random random(11);
    const float low = 1.0f;
    const float high = std::nextafter(low, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(random.Range(low, high));
    EXPECT_EQ(seen, (std::set<float> { low, high }));
}

TEST(RandomTest, SameSeedGivesTheSameSequence)
{
    auto draw = [](Random& random) {
        std::vector<float> values;
        for (int i = 0; i < 100; ++i) {
            values.push_back(float(random.Range(0, 52)));
            values.push_back(random.Range(0.0f, 1.0f));
        }
        return values;
    };
    Random first(42);
    Random second(42);
    Random other(43);
    const std::vector<float> sequence = draw(first);
    EXPECT_EQ(sequence, draw(second));
    EXPECT_NE(sequence, draw(other));
    other.Seed(42);
    EXPECT_EQ(sequence, draw(other));
}

} // namespace
} // namespace engine
