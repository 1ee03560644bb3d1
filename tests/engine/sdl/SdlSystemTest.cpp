/*
 * Builds SdlSystem from an optional language and the test identity, then checks its answers
 * against the environment, that identity and captured output.
 */
#include "engine/sdl/SdlSystem.h"

#include "engine/TestIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// --lang wins over every locale variable.
TEST(SdlSystem, LangOptionOverridesTheLocale)
{
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(SdlSystem(std::string("en"), TestIdentity()).SystemLanguage(), "en");
    // With no option the locale decides, "ja_JP.UTF-8" cut to "ja".
    EXPECT_EQ(SdlSystem(std::nullopt, TestIdentity()).SystemLanguage(), "ja");
    unsetenv("LC_ALL");
}

TEST(SdlSystem, TellsTheApplicationsVersionAndIdentifier)
{
    const SdlSystem system(std::string("en"), TestIdentity());
    EXPECT_EQ(system.AppVersion(), "2.5.0");
    EXPECT_EQ(system.AppIdentifier(), "org.example.tableau");
}

TEST(SdlSystem, ConsoleLinesGoToStandardOutput)
{
    SdlSystem system(std::string("en"), TestIdentity());
    // Capture has to start before the line is logged; the expected newline is ConsoleLog's own
    // addition.
    testing::internal::CaptureStdout();
    system.ConsoleLog("##### advert loaded");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "##### advert loaded\n");
}

} // namespace
