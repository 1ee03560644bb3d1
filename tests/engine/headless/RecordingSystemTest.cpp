#include "engine/headless/RecordingSystem.h"

#include <gtest/gtest.h>

using engine::LocalTime;
using engine::RecordingSystem;

namespace {

struct ClockCase {
    double gameTime;
    LocalTime expected;
};
// Shown by its game time: printed byte by byte, the case's padding is unset memory.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.gameTime << " s"; }

class RecordingSystemClock : public testing::TestWithParam<ClockCase> { };

TEST_P(RecordingSystemClock, IsNoonPlusGameTime)
{
    const double gameTime = GetParam().gameTime;
    const RecordingSystem system([gameTime] { return gameTime; });
    const LocalTime now = system.Now();
    EXPECT_EQ(now.hour, GetParam().expected.hour);
    EXPECT_EQ(now.minute, GetParam().expected.minute);
    EXPECT_EQ(now.second, GetParam().expected.second);
}

// Fractions are cut, not rounded: 0.99 s is still 12:00:00. 3661.5 s is one hour, one minute and
// 1.5 s, so 13:01:01. Three whole days drop out, leaving 59 s.
INSTANTIATE_TEST_SUITE_P(GameTimes, RecordingSystemClock,
    testing::Values(ClockCase { 0.0, { 12, 0, 0 } }, ClockCase { 0.99, { 12, 0, 0 } },
        ClockCase { 3661.5, { 13, 1, 1 } }, ClockCase { 12 * 3600.0, { 0, 0, 0 } }, // past midnight it wraps
        ClockCase { 3 * 86400.0 + 59.0, { 12, 0, 59 } })); // a soak of days

TEST(RecordingSystemTest, RecordsUrlsAndConsoleLinesInOrderIgnoringEmptyUrls)
{
    RecordingSystem system([] { return 0.0; });
    system.OpenUrl("https://example.org/a?b=%E3%81%82");
    system.OpenUrl("");
    system.OpenUrl("market://details?id=x");
    system.ConsoleLog("##### one");
    system.ConsoleLog("##### two");
    EXPECT_EQ(
        system.Urls(), (std::vector<std::string> { "https://example.org/a?b=%E3%81%82", "market://details?id=x" }));
    EXPECT_EQ(system.Console(), (std::vector<std::string> { "##### one", "##### two" }));
}

// A share opens its address as the desktop would, so the URLs hold it too;
// screen wakes and pulses are kept in the order asked.
TEST(RecordingSystemTest, RecordsSharesScreenWakesAndPulses)
{
    RecordingSystem system([] { return 0.0; });
    EXPECT_EQ(system.CurrentScreenWake(), engine::ScreenWake::MayDim);
    system.Share({ "words ", "https://example.org/app", "https://example.org/post?text=words%20app" });
    system.SetScreenWake(engine::ScreenWake::StaysOn);
    system.Vibrate(engine::Pulse::Long);
    system.Vibrate(engine::Pulse::Short);
    ASSERT_EQ(system.Shares().size(), 1u);
    EXPECT_EQ(system.Shares()[0].text, "words ");
    EXPECT_EQ(system.Shares()[0].link, "https://example.org/app");
    EXPECT_EQ(system.Urls(), std::vector<std::string> { "https://example.org/post?text=words%20app" });
    EXPECT_EQ(system.CurrentScreenWake(), engine::ScreenWake::StaysOn);
    EXPECT_EQ(system.Pulses(), (std::vector<engine::Pulse> { engine::Pulse::Long, engine::Pulse::Short }));
}

} // namespace
