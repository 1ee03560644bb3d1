#include "engine/sdl/SdlSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

struct LocaleCase {
    const char* locales; // SDL_PREFERRED_LOCALES
    const char* lang; // LANG
    const char* language;
};

class SdlSystemLanguage : public testing::TestWithParam<LocaleCase> { };

TEST_P(SdlSystemLanguage, ComesFromThePreferredLocale)
{
    const LocaleCase& c = GetParam();
    c.locales ? setenv("SDL_PREFERRED_LOCALES", c.locales, 1) : unsetenv("SDL_PREFERRED_LOCALES");
    setenv("LANG", c.lang, 1);
    unsetenv("LANGUAGE");
    EXPECT_EQ(SdlSystem(std::nullopt).SystemLanguage(), c.language);
    unsetenv("SDL_PREFERRED_LOCALES");
}

INSTANTIATE_TEST_SUITE_P(Locales, SdlSystemLanguage,
    testing::Values(LocaleCase { "ja_JP", "C", "ja" }, LocaleCase { "en_GB,ja", "C", "en" },
        LocaleCase { nullptr, "ja_JP.UTF-8", "ja" }, LocaleCase { nullptr, "C", "en" },
        LocaleCase { nullptr, "C.UTF-8", "en" }));

TEST(SdlSystem, LangOptionOverridesTheLocale)
{
    setenv("SDL_PREFERRED_LOCALES", "ja_JP", 1);
    EXPECT_EQ(SdlSystem(std::string("en")).SystemLanguage(), "en");
    unsetenv("SDL_PREFERRED_LOCALES");
}

TEST(SdlSystem, ConsoleLinesGoToStandardOutput)
{
    SdlSystem system(std::string("en"));
    testing::internal::CaptureStdout();
    system.ConsoleLog("##### advert loaded");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "##### advert loaded\n");
}

} // namespace
