/*
 * Checks how PosixLocale::Preferences turns locale variables into an ordered list of language
 * tags. Each case holds its variables in a map, and the test passes a lookup function over that
 * map, so the process's own environment plays no part.
 */
#include "engine/sdl/PosixLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct LocaleCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
};

class PosixLocalePreferences : public testing::TestWithParam<LocaleCase> { };

TEST_P(PosixLocalePreferences, FollowThePosixOrder)
{
    const LocaleCase& c = GetParam();
    // An absent variable gives null and an empty one gives "", so the case with an empty LC_ALL
    // really tests emptiness. The pointers stay valid because they point into the case's own map.
    const auto variable = [&](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(PosixLocale::Preferences(variable), c.languages);
}

// LC_ALL goes before LC_MESSAGES, and both before LANG. The entries of LANGUAGE come ahead of the
// locale so chosen, but count only if there is one and it is not C or POSIX. So "fr:de_DE:en" with
// LANG ja_JP gives fr, de-DE, en, ja-JP.
INSTANTIATE_TEST_SUITE_P(Environments, PosixLocalePreferences,
    testing::Values(LocaleCase { "Nothing", {}, {} }, LocaleCase { "Lang", { { "LANG", "ja_JP.UTF-8" } }, { "ja-JP" } },
        LocaleCase { "LcAllOverLang", { { "LC_ALL", "ja_JP.UTF-8" }, { "LANG", "en_US.UTF-8" } }, { "ja-JP" } },
        LocaleCase {
            "LcMessagesOverLang", { { "LC_MESSAGES", "ja_JP.UTF-8" }, { "LANG", "en_US.UTF-8" } }, { "ja-JP" } },
        LocaleCase {
            "LcAllOverLcMessages", { { "LC_ALL", "en_GB.UTF-8" }, { "LC_MESSAGES", "ja_JP.UTF-8" } }, { "en-GB" } },
        LocaleCase { "EmptyLcAllIsUnset", { { "LC_ALL", "" }, { "LANG", "ja_JP.UTF-8" } }, { "ja-JP" } },
        LocaleCase {
            "LanguageListFirst", { { "LANGUAGE", "ja:en" }, { "LANG", "en_US.UTF-8" } }, { "ja", "en", "en-US" } },
        LocaleCase { "LanguageListInItsOrder", { { "LANGUAGE", "fr:de_DE:en" }, { "LANG", "ja_JP" } },
            { "fr", "de-DE", "en", "ja-JP" } },
        LocaleCase { "EmptyEntriesOfLanguage", { { "LANGUAGE", ":fr::" }, { "LANG", "ja_JP" } }, { "fr", "ja-JP" } },
        LocaleCase { "LanguageIgnoredUnderC", { { "LANGUAGE", "ja" }, { "LC_ALL", "C" }, { "LANG", "ja_JP" } }, {} },
        LocaleCase { "LanguageIgnoredUnderCUtf8", { { "LANGUAGE", "ja" }, { "LANG", "C.UTF-8" } }, {} },
        LocaleCase { "LanguageIgnoredUnderPosix", { { "LANGUAGE", "ja" }, { "LC_MESSAGES", "POSIX" } }, {} },
        LocaleCase { "LanguageIgnoredWithoutALocale", { { "LANGUAGE", "ja" } }, {} },
        LocaleCase { "CodesetModifierAndCase", { { "LANG", "JA_jp.eucJP@cjkv" } }, { "ja-JP" } },
        LocaleCase { "AnotherLanguageIsNamed", { { "LANG", "fr_FR.UTF-8" } }, { "fr-FR" } }),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

} // namespace
