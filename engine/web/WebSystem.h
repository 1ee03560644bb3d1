#pragma once

#include "engine/core/AppIdentity.h"
#include "engine/core/SystemServices.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The browser as the game's system: the languages of navigator.languages
// (or the one of ?lang=), the application's version and identifier, links in
// a new tab, the
// phone's share sheet, the screen kept on and the vibration a phone's browser
// offers (nothing where it offers none), the local clock and the game's
// console lines on the browser's console.
class WebSystem : public SystemServices {
public:
    // `chosen` (?lang=) stands for the browser's whole list.
    WebSystem(std::optional<std::string> chosen, const AppIdentity& identity);

    std::vector<std::string> PreferredLanguages() const override { return languages; }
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
    // navigator.languages, the most wanted first ("fr-FR", "ja-JP", "en").
    static std::vector<std::string> BrowserLanguages();

private:
    std::vector<std::string> languages;
    std::string version;
    std::string identifier;
};

} // namespace engine
