#include "engine/sdl/SdlSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// --lang's language stands for every locale variable.
TEST(SdlSystem, LangOptionOverridesTheLocale)
{
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(SdlSystem(std::string("en")).PreferredLanguages(), std::vector<std::string> { "en" });
    EXPECT_EQ(SdlSystem(std::nullopt).PreferredLanguages(), std::vector<std::string> { "ja-JP" });
    unsetenv("LC_ALL");
}

TEST(SdlSystem, ConsoleLinesGoToStandardOutput)
{
    SdlSystem system(std::string("en"));
    testing::internal::CaptureStdout();
    system.ConsoleLog("##### advert loaded");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "##### advert loaded\n");
}

} // namespace
