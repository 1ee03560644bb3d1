#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The languages the desktop asks for, read from the environment in the order
// POSIX and gettext use, as language tags ("ja-JP"). The locale of messages
// is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
// When it is C or POSIX (or there is none) the desktop asks for untranslated
// texts, so no language in particular, and LANGUAGE is not looked at.
// Otherwise LANGUAGE, a colon-separated list in order of preference, comes
// first, then the locale's own language. Which of them the game speaks is
// the game's to say.
//
// SDL's own reading (SDL_GetPreferredLocales) looks at LANG and LANGUAGE
// only, so a player with LC_ALL=ja_JP.UTF-8 would not get Japanese.
class PosixLocale {
public:
    // The value of an environment variable, or nullptr when it is unset.
    using Variable = std::function<const char*(const char*)>;

    static std::vector<std::string> Preferences(const Variable& variable);
    // The same from the process's own environment.
    static std::vector<std::string> Preferences();

private:
    static std::string TagOf(std::string_view locale);
    static bool IsUntranslated(std::string_view locale);
};

} // namespace engine
