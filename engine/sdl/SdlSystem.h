#pragma once

#include "engine/core/AppIdentity.h"
#include "engine/core/SystemServices.h"

#include <optional>
#include <string>

namespace engine {

// The operating system as the game sees it: the language of the locale
// (PosixLocale, or the --lang choice), the application's version and identifier,
// the desktop's URL opener, the local clock and the game's console lines.
// A desktop has no share sheet (a share opens the post's address), keeps no
// screen on (the screen saver runs as the desktop is set up) and does not
// vibrate.
class SdlSystem : public SystemServices {
public:
    SdlSystem(std::optional<std::string> languageOverride, const AppIdentity& identity);

    std::string SystemLanguage() const override;
    std::string AppVersion() const override;
    std::string AppIdentifier() const override;
    void OpenUrl(const std::string& url) override;
    void Share(const SharePost& post) override { OpenUrl(post.address); }
    void SetScreenWake(ScreenWake) override { }
    void Vibrate(Pulse) override { }
    LocalTime Now() const override;
    void ConsoleLog(const std::string& line) override;

private:
    std::string language;
    std::string version;
    std::string identifier;
};

} // namespace engine
