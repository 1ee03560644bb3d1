/*
 * Drives the title's settings screen by button presses and checks each result where it shows: the
 * text on screen, the value held by MainManager or GameRecordManager, and the key in the store.
 * Each test that needs saved values puts them into the in-memory store before OpenSettings,
 * because the title reads them on its way to the open screen. The speed and sound tests are tables
 * of cases with one press each. The reset tests go through a confirmation and look for keys that
 * must, or must not, have been written.
 */
#include "SettingManager.h"
#include "TitleFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

class SettingManagerTest : public TitleFixture {
protected:
    // Fill the store before this call: values set afterwards are not what the buttons start from.
    void OpenSettings()
    {
        StartTitle();
        Press(std::string(MENU) + "ButtonSetting");
    }
    std::string SpeedText() { return TextOf(std::string(SETTING) + "GameSpeed/Message"); }
    std::string SoundText() { return TextOf(std::string(SETTING) + "Sound/Message"); }
};

TEST_F(SettingManagerTest, ShowsItsTextsInTheLanguage)
{
    // Speed 2 reads "Fast" and sound 1 reads "ON"; the labels are English because StartTitle
    // defaults to "en".
    store.SetInts({ { "savedata_option_", 2 }, { "savedata_option_sound", 1 } });
    OpenSettings();
    EXPECT_EQ(TextOf(std::string(SETTING) + "GameSpeed/Text"), "Speed in playing");
    EXPECT_EQ(TextOf(std::string(SETTING) + "Sound/Text"), "Sound setting");
    EXPECT_EQ(TextOf(std::string(SETTING) + "Initialize/Text"), "Initialize record");
    EXPECT_EQ(TextOf(std::string(SETTING) + "Initialize/ButtonExecute/Text"), "Initialize");
    // The question mark is the full-width character and the comparison is exact, so an ASCII one
    // would fail. The text can be read while the confirmation is still hidden.
    EXPECT_EQ(TextOf(std::string(SETTING) + "Initialize/Confirm/Message"), "Initialize record.\nAre you sure？");
    EXPECT_EQ(TextOf(std::string(SETTING) + "Initialize/Confirm/ButtonOk/Text"), "YES");
    EXPECT_EQ(TextOf(std::string(SETTING) + "Initialize/Confirm/ButtonCancel/Text"), "CANCEL");
    EXPECT_EQ(SpeedText(), "Fast");
    EXPECT_EQ(SoundText(), "ON");
    // Shown reads the node's own active flag only, not those of its parents.
    EXPECT_TRUE(Shown(std::string(SETTING) + "Initialize"));
    EXPECT_FALSE(Shown(std::string(SETTING) + "Initialize/Confirm"));
}

// One press: the speed in the store beforehand, the button under GameSpeed, then the speed and
// text expected after it. The name becomes the test's suffix, so it has to be unique and made of
// letters, digits or underscores.
struct SpeedCase {
    const char* name;
    int stored;
    const char* button;
    int expected;
    const char* shown;
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SettingSpeedTest : public SettingManagerTest, public ::testing::WithParamInterface<SpeedCase> { };

// Clamped at both ends, never wrapped, and every press is stored, including
// one at an end. Values edited into the save file come back into range.
TEST_P(SettingSpeedTest, StepsClampsAndStores)
{
    const SpeedCase& c = GetParam();
    store.SetInts({ { "savedata_option_", c.stored }, { "savedata_option_sound", 0 } });
    OpenSettings();
    // Overwrites the key once the speed has been loaded. FastRight goes from 2 to 2, so without
    // this the store would hold the expected value even if the press had saved nothing.
    store.SetInts({ { "savedata_option_", -99 } });
    Press(std::string(SETTING) + "GameSpeed/" + c.button);
    EXPECT_EQ(MainManager::Instance()->gameSpeed, c.expected);
    EXPECT_EQ(store.GetInt("savedata_option_"), c.expected);
    EXPECT_EQ(SpeedText(), c.shown);
    // Both buttons stay visible at the ends of the range too, where a press changes nothing.
    EXPECT_TRUE(Shown(std::string(SETTING) + "GameSpeed/ButtonLeft"));
    EXPECT_TRUE(Shown(std::string(SETTING) + "GameSpeed/ButtonRight"));
}

// A left press from 7 gives 6, which has no text, while a right press from 7 gives 2. INT_MAX and
// INT_MIN pin the extremes, where stepping before checking the range would overflow.
INSTANTIATE_TEST_SUITE_P(Presses, SettingSpeedTest,
    ::testing::Values(SpeedCase { "NormalRight", 1, "ButtonRight", 2, "Fast" },
        SpeedCase { "NormalLeft", 1, "ButtonLeft", 0, "Slow" },
        SpeedCase { "SlowRight", 0, "ButtonRight", 1, "Normal" },
        SpeedCase { "FastRight", 2, "ButtonRight", 2, "Fast" }, SpeedCase { "SlowLeft", 0, "ButtonLeft", 0, "Slow" },
        SpeedCase { "FastLeft", 2, "ButtonLeft", 1, "Normal" }, SpeedCase { "EditedHighLeft", 7, "ButtonLeft", 6, "" },
        SpeedCase { "EditedHighRight", 7, "ButtonRight", 2, "Fast" },
        SpeedCase { "EditedNegativeLeft", -3, "ButtonLeft", 0, "Slow" },
        SpeedCase { "LargestRight", INT_MAX, "ButtonRight", 2, "Fast" },
        SpeedCase { "SmallestLeft", INT_MIN, "ButtonLeft", 0, "Slow" }),
    [](const auto& info) { return info.param.name; });

// Opening the screen does not correct a value outside the range: speed 5 and sound 3 simply have
// no text to show.
TEST_F(SettingManagerTest, AnEditedSpeedOrSoundShowsAnEmptyText)
{
    store.SetInts({ { "savedata_option_", 5 }, { "savedata_option_sound", 3 } });
    OpenSettings();
    EXPECT_EQ(SpeedText(), "");
    EXPECT_EQ(SoundText(), "");
}

// The same layout as SpeedCase, with the button looked up under Sound.
struct SoundCase {
    const char* name;
    int stored;
    const char* button;
    int expected;
    const char* shown;
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

class SettingSoundTest : public SettingManagerTest, public ::testing::WithParamInterface<SoundCase> { };

// Left is off and right is on, whatever the value was.
TEST_P(SettingSoundTest, SetsAndStoresTheSound)
{
    const SoundCase& c = GetParam();
    store.SetInts({ { "savedata_option_", 1 }, { "savedata_option_sound", c.stored } });
    OpenSettings();
    Press(std::string(SETTING) + "Sound/" + c.button);
    EXPECT_EQ(MainManager::Instance()->sound, c.expected);
    EXPECT_EQ(store.GetInt("savedata_option_sound"), c.expected);
    EXPECT_EQ(SoundText(), c.shown);
}

// The button alone decides the result: a stored 9 becomes 1 on a right press, and 0 stays 0 on a
// left one.
INSTANTIATE_TEST_SUITE_P(Presses, SettingSoundTest,
    ::testing::Values(SoundCase { "OnToOff", 1, "ButtonLeft", 0, "OFF" },
        SoundCase { "OffToOn", 0, "ButtonRight", 1, "ON" }, SoundCase { "OffStaysOff", 0, "ButtonLeft", 0, "OFF" },
        SoundCase { "EditedToOn", 9, "ButtonRight", 1, "ON" }),
    [](const auto& info) { return info.param.name; });

// The confirmed reset zeroes and stores the ten statistics and nothing else;
// the next opening of the record screen shows it.
TEST_F(SettingManagerTest, AConfirmedResetZeroesTheStatisticsOnly)
{
    // Only two of the ten statistics exist beforehand, so the reset has to create the other eight
    // keys as well as clear these.
    store.SetInts({ { "record_0", 8 }, { "record_7", 3 }, { "savedata_option_", 2 }, { "savedata_option_sound", 1 },
        { "savedata_game_001", 4 }, { "savedata_game_002", 0 } });
    OpenSettings();
    Press(std::string(SETTING) + "Initialize/ButtonExecute");
    EXPECT_TRUE(Shown(std::string(SETTING) + "Initialize/Confirm"));
    Press(std::string(SETTING) + "Initialize/Confirm/ButtonOk");
    EXPECT_FALSE(Shown(std::string(SETTING) + "Initialize/Confirm"));
    // The key's presence is checked besides its value, since a zero alone need not mean that it
    // was written.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(store.HasKey("record_" + std::to_string(i)));
        EXPECT_EQ(store.GetInt("record_" + std::to_string(i)), 0);
    }
    // The 4 loaded from savedata_game_001 must survive both in memory and in the store.
    EXPECT_EQ(MainManager::Instance()->continueWin, 4);
    EXPECT_EQ(store.GetInt("savedata_game_001"), 4);
    EXPECT_EQ(store.GetInt("savedata_option_"), 2);

    // Press already runs one frame after the click; the extra one gives the menu time to return
    // before its own button is clicked.
    Press(std::string(SETTING) + "ButtonBack");
    Run().Frames(1);
    Press(std::string(MENU) + "ButtonRecord");
    // Scores are padded to eight digits, so a cleared one reads 00000000.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(TextOf(std::string(RECORD) + "Page/Page0/Score/" + std::to_string(i)), "00000000");
}

TEST_F(SettingManagerTest, ACancelledResetLeavesTheStatistics)
{
    // Leaves record_1 out on purpose: its absence at the end shows that cancelling writes nothing,
    // not even a zero for a missing statistic.
    store.SetInts({ { "record_0", 8 }, { "record_7", 3 } });
    OpenSettings();
    Press(std::string(SETTING) + "Initialize/ButtonExecute");
    Press(std::string(SETTING) + "Initialize/Confirm/ButtonCancel");
    EXPECT_FALSE(Shown(std::string(SETTING) + "Initialize/Confirm"));
    // The values in memory are checked apart from the store, as a reset could change one without
    // the other.
    EXPECT_EQ(GameRecordManager::Instance()->GetRecord(0), 8);
    EXPECT_EQ(GameRecordManager::Instance()->GetRecord(7), 3);
    EXPECT_EQ(store.GetInt("record_0"), 8);
    EXPECT_FALSE(store.HasKey("record_1"));
}

// Leaving the settings screen does not close the confirmation.
TEST_F(SettingManagerTest, TheConfirmationStaysOpenAcrossALeave)
{
    // The confirmation is opened, left unanswered and looked at again only after the settings
    // screen has been reopened.
    OpenSettings();
    Press(std::string(SETTING) + "Initialize/ButtonExecute");
    Press(std::string(SETTING) + "ButtonBack");
    Run().Frames(1);
    Press(std::string(MENU) + "ButtonSetting");
    EXPECT_TRUE(Shown(std::string(SETTING) + "Initialize/Confirm"));
}

} // namespace
