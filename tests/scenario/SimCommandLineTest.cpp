/*
 * Checks how command-line words become a SimCommandLine, which carries the runner's options, the
 * script path and the language. Parse works on the words alone and throws BadOption for what it
 * cannot accept. UseLanguage is a second step, called after Parse with the list of languages the
 * game has, and it is there that an unknown language is refused.
 */
#include "SimCommandLine.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

namespace {

TEST(SimCommandLineTest, ReadsEveryOption)
{
    // The seed is 2^64 - 1, the largest 64-bit value, which would not survive a detour through a
    // signed integer or a double.
    const SimCommandLine line = SimCommandLine::Parse({ "--seed", "18446744073709551615", "--data-dir", "/tmp/v",
        "--lang", "ja", "--screen", "720x1280", "--no-ads", "--debug", "--script", "play.txt" });
    const engine::HeadlessOptions& run = line.runner.run;
    EXPECT_EQ(run.seed, 18446744073709551615u);
    EXPECT_EQ(line.runner.dataDirectory, "/tmp/v");
    EXPECT_EQ(line.language, "ja");
    EXPECT_EQ(run.screenWidth, 720);
    EXPECT_EQ(run.screenHeight, 1280);
    // The session sets them over the first scene.
    engine::ApplicationOptions first;
    line.runner.session.start.ApplyTo(first);
    // --no-ads works by leaving a node out of the scene, and --debug by overriding a field of it,
    // given as JSON text.
    EXPECT_EQ(first.omitNodes, std::vector<std::string> { "ReelbreakInterstitial" });
    EXPECT_EQ(first.sceneOverrides, R"({"MainManager": {"MainManager": {"isDebug": true}}})");
    EXPECT_EQ(line.scriptPath, "play.txt");
    EXPECT_FALSE(line.help);
}

// The GNU shapes: a value after '=', and "--" ending the options.
TEST(SimCommandLineTest, ReadsValuesAfterEquals)
{
    // The "-" after "--script=" is a value, not an option, and a closing "--" with nothing after
    // it is accepted.
    const SimCommandLine line = SimCommandLine::Parse({ "--seed=7", "--screen=720x1280", "--script=-", "--" });
    EXPECT_EQ(line.runner.run.seed, 7u);
    EXPECT_EQ(line.runner.run.screenWidth, 720);
    EXPECT_EQ(line.scriptPath, "-");
}

TEST(SimCommandLineTest, DefaultsToStandardInputAndAPortraitScreenInMemory)
{
    const SimCommandLine line = SimCommandLine::Parse({});
    EXPECT_EQ(line.scriptPath, "-");
    EXPECT_TRUE(line.runner.dataDirectory.empty());
    EXPECT_EQ(line.runner.run.screenWidth, 1080);
    EXPECT_EQ(line.runner.run.screenHeight, 1920);
    EXPECT_FALSE(line.runner.session.start.noAds);
    EXPECT_TRUE(SimCommandLine::Parse({ "--help" }).help);
}

// --lang's language becomes the run's system language once it is one the
// game speaks.
TEST(SimCommandLineTest, TakesALanguageTheGameSpeaks)
{
    SimCommandLine line = SimCommandLine::Parse({ "--lang", "ja" });
    line.UseLanguage({ "ja", "en", "de" });
    EXPECT_EQ(line.runner.run.languages, std::vector<std::string> { "ja" });
    // Without --lang the result is English, even though "ja" comes first in the list.
    SimCommandLine none = SimCommandLine::Parse({});
    none.UseLanguage({ "ja", "en" });
    EXPECT_EQ(none.runner.run.languages, std::vector<std::string> { "en" });
    // Parse takes "fr" without complaint, as it has no list to check it against.
    SimCommandLine french = SimCommandLine::Parse({ "--lang=fr" });
    // Caught by hand because the wording matters as well as the type: the message lists the game's
    // languages in the order given.
    try {
        french.UseLanguage({ "ja", "en", "de" });
        FAIL() << "fr is no language of the game";
    } catch (const BadOption& error) {
        EXPECT_STREQ(error.what(), "--lang wants ja, en or de, not 'fr'");
    }
}

class SimCommandLineBad : public testing::TestWithParam<std::vector<std::string>> { };

TEST_P(SimCommandLineBad, IsRejectedWithAMessage) { EXPECT_THROW(SimCommandLine::Parse(GetParam()), BadOption); }

// Covers unknown options, missing or empty values, bare words and numbers out of range. "0x1920"
// is a screen of width 0, not a hexadecimal number, and "12x" has a good start but a character
// left over.
INSTANTIATE_TEST_SUITE_P(Options, SimCommandLineBad,
    testing::Values(std::vector<std::string> { "--fast" }, std::vector<std::string> { "--seed" },
        std::vector<std::string> { "--seed", "-1" }, std::vector<std::string> { "--seed", "12x" },
        std::vector<std::string> { "--lang" }, std::vector<std::string> { "--screen", "1080" },
        std::vector<std::string> { "--screen", "0x1920" }, std::vector<std::string> { "--screen", "1080x99999" },
        std::vector<std::string> { "--screen", "x1920" }, std::vector<std::string> { "--data-dir", "" },
        std::vector<std::string> { "--script" }, std::vector<std::string> { "--script=" },
        std::vector<std::string> { "--autoplay", "0" }, std::vector<std::string> { "script.txt" }));

} // namespace
