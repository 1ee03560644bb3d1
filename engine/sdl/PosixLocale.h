#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The language the desktop asks for, read from the environment in the order
// POSIX and gettext use. The locale of messages is the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty. When it is C or POSIX the
// desktop asks for untranslated texts, which for this game is English, and
// LANGUAGE is not looked at. Otherwise LANGUAGE, a colon-separated list in
// order of preference, picks the first language the game speaks; when it
// names none of them (or is unset), the locale's own language counts.
//
// SDL's own reading (SDL_GetPreferredLocales) looks at LANG and LANGUAGE
// only, so a player with LC_ALL=ja_JP.UTF-8 would get English.
class PosixLocale {
public:
    // The value of an environment variable, or nullptr when it is unset.
    using Variable = std::function<const char*(const char*)>;

    // A lower-case language code ("ja", "en", "fr", ...); "en" for the C
    // locale. `spoken` lists the languages the game has texts for.
    static std::string Language(const Variable& variable, std::initializer_list<std::string_view> spoken);
    // The same from the process's own environment, for the game's ja and en.
    static std::string Language();

private:
    static std::string LanguageOf(std::string_view locale);
    static bool IsUntranslated(std::string_view locale);
};

} // namespace engine
