/*
 * Checks how the player's language is chosen from the environment. Each case supplies a map of
 * variables, which a lookup function hands to PosixLocale::Language in place of the real
 * environment, together with the languages the game has, ja and en. Nothing in the process
 * environment is read or changed by the test itself.
 */
#include "engine/sdl/PosixLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;

namespace {

struct LocaleCase {
    // Also becomes the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::map<std::string, std::string> environment;
    const char* language;
};

class PosixLocaleLanguage : public testing::TestWithParam<LocaleCase> { };

TEST_P(PosixLocaleLanguage, FollowsThePosixOrder)
{
    const LocaleCase& c = GetParam();
    // Null means unset, while a variable set to "" comes back as an empty string;
    // EmptyLcAllIsUnset depends on that difference. The pointers stay valid because the case
    // outlives the call.
    const auto variable = [&](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(PosixLocale::Language(variable, { "ja", "en" }), c.language);
}

// LANGUAGE entries are filtered by what the game has: "fr:de_DE:en" passes over two and gives en,
// though LANG is Japanese. The locale itself is not filtered: LANG fr_FR.UTF-8 gives fr.
INSTANTIATE_TEST_SUITE_P(Environments, PosixLocaleLanguage,
    testing::Values(LocaleCase { "Nothing", {}, "en" }, LocaleCase { "Lang", { { "LANG", "ja_JP.UTF-8" } }, "ja" },
        LocaleCase { "LcAllOverLang", { { "LC_ALL", "ja_JP.UTF-8" }, { "LANG", "en_US.UTF-8" } }, "ja" },
        LocaleCase { "LcMessagesOverLang", { { "LC_MESSAGES", "ja_JP.UTF-8" }, { "LANG", "en_US.UTF-8" } }, "ja" },
        LocaleCase { "LcAllOverLcMessages", { { "LC_ALL", "en_GB.UTF-8" }, { "LC_MESSAGES", "ja_JP.UTF-8" } }, "en" },
        LocaleCase { "EmptyLcAllIsUnset", { { "LC_ALL", "" }, { "LANG", "ja_JP.UTF-8" } }, "ja" },
        LocaleCase { "LanguageListFirst", { { "LANGUAGE", "ja:en" }, { "LANG", "en_US.UTF-8" } }, "ja" },
        LocaleCase { "LanguageSkipsWhatTheGameLacks", { { "LANGUAGE", "fr:de_DE:en" }, { "LANG", "ja_JP" } }, "en" },
        LocaleCase { "LanguageNamingNoneFallsBackToTheLocale", { { "LANGUAGE", "fr:de" }, { "LANG", "ja_JP" } }, "ja" },
        LocaleCase { "LanguageIgnoredUnderC", { { "LANGUAGE", "ja" }, { "LC_ALL", "C" }, { "LANG", "ja_JP" } }, "en" },
        LocaleCase { "LanguageIgnoredUnderCUtf8", { { "LANGUAGE", "ja" }, { "LANG", "C.UTF-8" } }, "en" },
        LocaleCase { "LanguageIgnoredUnderPosix", { { "LANGUAGE", "ja" }, { "LC_MESSAGES", "POSIX" } }, "en" },
        LocaleCase { "LanguageIgnoredWithoutALocale", { { "LANGUAGE", "ja" } }, "en" },
        LocaleCase { "ModifierAndCase", { { "LANG", "JA_jp.eucJP@cjkv" } }, "ja" },
        LocaleCase { "AnotherLanguageIsNamed", { { "LANG", "fr_FR.UTF-8" } }, "fr" }),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

} // namespace
