/*
 * Turns environment variables, read through a callback, into one lower-case language code. The
 * message locale is settled first, because an untranslated one ends the search before the
 * preference list is read. List entries and the locale go through the same reduction to a bare
 * language, so both take the form of the spoken codes.
 */
#include "PosixLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

constexpr const char* MESSAGE_LOCALE_VARIABLES[] = { "LC_ALL", "LC_MESSAGES", "LANG" };
constexpr const char* UNTRANSLATED_LANGUAGE = "en";

std::string_view ValueOf(const PosixLocale::Variable& variable, const char* name)
{
    // An unset variable becomes an empty view, since building a view from nullptr is undefined.
    // The view does not copy: the callback's string must stay valid until Language returns.
    const char* value = variable(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

std::string PosixLocale::Language(const Variable& variable, std::initializer_list<std::string_view> spoken)
{
    std::string_view locale;
    for (const char* name : MESSAGE_LOCALE_VARIABLES)
        if (locale.empty())
            locale = ValueOf(variable, name);
    if (IsUntranslated(locale))
        return UNTRANSLATED_LANGUAGE;

    std::string_view preferences = ValueOf(variable, "LANGUAGE");
    while (!preferences.empty()) {
        const size_t colon = std::min(preferences.find(':'), preferences.size());
        const std::string language = LanguageOf(preferences.substr(0, colon));
        if (std::find(spoken.begin(), spoken.end(), language) != spoken.end())
            return language;
        // The clamp keeps the last entry, which has no colon, from cutting past the end. With
        // "fr:ja" and ja spoken, "fr" fails, three characters go, and "ja" is returned.
        preferences.remove_prefix(std::min(colon + 1, preferences.size()));
    }
    // This result is not checked against the spoken list: "fr_FR.UTF-8" gives "fr", so callers
    // must cope with a language they have no texts for.
    const std::string language = LanguageOf(locale);
    return language.empty() ? UNTRANSLATED_LANGUAGE : language;
}

std::string PosixLocale::Language()
{
    return Language([](const char* name) { return std::getenv(name); }, { "ja", "en" });
}

// "ja_JP.UTF-8@calendar" speaks "ja".
std::string PosixLocale::LanguageOf(std::string_view locale)
{
    std::string language(locale.substr(0, locale.find_first_of("_.@")));
    for (char& c : language)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

// No locale at all is the C locale too; "C.UTF-8" is C with another codeset.
bool PosixLocale::IsUntranslated(std::string_view locale)
{
    const std::string_view name = locale.substr(0, locale.find('.'));
    return name.empty() || name == "C" || name == "POSIX";
}

} // namespace engine
