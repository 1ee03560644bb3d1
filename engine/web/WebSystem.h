#pragma once

#include "engine/core/AppIdentity.h"
#include "engine/core/SystemServices.h"

#include <optional>
#include <string>

namespace engine {

// The browser as the game's system: the language from navigator.languages
// (or ?lang=), the application's version and identifier, links in a new tab, the
// phone's share sheet, the screen kept on and the vibration a phone's browser
// offers (nothing where it offers none), the local clock and the game's
// console lines on the browser's console.
class WebSystem : public SystemServices {
public:
    WebSystem(std::optional<std::string> languageOverride, const AppIdentity& identity);

    std::string SystemLanguage() const override { return language; }
    std::string AppVersion() const override;
    std::string AppIdentifier() const override;
    void OpenUrl(const std::string& url) override;
    void Share(const SharePost& post) override;
    void SetScreenWake(ScreenWake wake) override;
    void Vibrate(Pulse pulse) override;
    LocalTime Now() const override;
    void ConsoleLog(const std::string& line) override;

    // The page's query (location.search, "?lang=ja&seed=3").
    static std::string PageQuery();
    // The first of "ja" and "en" among the comma-separated language tags
    // ("fr-FR,ja-JP,en"); "en" when neither is there.
    static std::string FirstGameLanguage(const std::string& tags);
    // The game's language: `chosen` (?lang=) if given, else the first of
    // the browser's languages that the game has.
    static std::string GameLanguage(const std::optional<std::string>& chosen);

private:
    std::string language;
    std::string version;
    std::string identifier;
};

} // namespace engine
