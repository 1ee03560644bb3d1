/*
 * Turns locale variables into a list of language tags, most wanted first. The variable lookup is
 * passed in as a function, so the same rules run on the process's environment or on a made-up one.
 * The message locale is settled first, because an untranslated one ends the search with an empty
 * list; only then are the LANGUAGE entries and the locale itself cut down to tags.
 */
#include "PosixLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

constexpr const char* MESSAGE_LOCALE_VARIABLES[] = { "LC_ALL", "LC_MESSAGES", "LANG" };

std::string_view ValueOf(const PosixLocale::Variable& variable, const char* name)
{
    // An unset variable reads as an empty one, since a string_view must not be built from nullptr.
    const char* value = variable(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

std::vector<std::string> PosixLocale::Preferences(const Variable& variable)
{
    std::string_view locale;
    for (const char* name : MESSAGE_LOCALE_VARIABLES)
        if (locale.empty())
            locale = ValueOf(variable, name);
    if (IsUntranslated(locale))
        return {};

    std::vector<std::string> tags;
    std::string_view preferences = ValueOf(variable, "LANGUAGE");
    while (!preferences.empty()) {
        const size_t colon = std::min(preferences.find(':'), preferences.size());
        if (std::string tag = TagOf(preferences.substr(0, colon)); !tag.empty())
            tags.push_back(std::move(tag));
        // The last entry has no colon after it, so the cut is capped at the size: remove_prefix
        // must not go past the end. "de:fr" leaves "fr", then nothing, which ends the loop.
        preferences.remove_prefix(std::min(colon + 1, preferences.size()));
    }
    if (std::string tag = TagOf(locale); !tag.empty())
        tags.push_back(std::move(tag));
    return tags;
}

std::vector<std::string> PosixLocale::Preferences()
{
    return Preferences([](const char* name) { return std::getenv(name); });
}

// "ja_JP.UTF-8@calendar" is "ja-JP": the language in lower case, the
// territory in upper case, without the character set and the modifier.
std::string PosixLocale::TagOf(std::string_view locale)
{
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    const size_t underscore = tag.find('_');
    // Without an underscore the position is npos, so the whole tag is lowered.
    for (size_t i = 0; i < tag.size(); ++i) {
        const auto c = static_cast<unsigned char>(tag[i]);
        tag[i] = char(i < underscore ? std::tolower(c) : std::toupper(c));
    }
    if (underscore != std::string::npos)
        tag[underscore] = '-';
    return tag;
}

// No locale at all is the C locale too; "C.UTF-8" is C with another codeset.
bool PosixLocale::IsUntranslated(std::string_view locale)
{
    const std::string_view name = locale.substr(0, locale.find('.'));
    return name.empty() || name == "C" || name == "POSIX";
}

} // namespace engine
