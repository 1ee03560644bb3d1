/*
 * Checks the language SdlSystem reports with and without an override, and its console output.
 */
#include "engine/sdl/SdlSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// --lang wins over every locale variable.
TEST(SdlSystem, LangOptionOverridesTheLocale)
{
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(SdlSystem(std::string("en")).SystemLanguage(), "en");
    // Without the option, ja_JP.UTF-8 is reduced to ja.
    EXPECT_EQ(SdlSystem(std::nullopt).SystemLanguage(), "ja");
    unsetenv("LC_ALL");
}

TEST(SdlSystem, ConsoleLinesGoToStandardOutput)
{
    SdlSystem system(std::string("en"));
    testing::internal::CaptureStdout();
    system.ConsoleLog("##### advert loaded");
    // ConsoleLog adds the newline; the text passed in has none.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "##### advert loaded\n");
}

} // namespace
