#pragma once

#include "PosixLocale.h"

#include <string>

namespace engine {

// The small dialogs a player must see when the game does not start or has
// to stop, even when it was started from the desktop's menu, where nobody
// reads standard error: SDL's simple message box under the application's
// name, in the game's language ("ja", else English), with the reason that
// standard error gives after it. It is shown only where a display can be had; with
// SDL's dummy or offscreen driver asked for (as the tests do), or no display
// named at all, nothing opens and nothing waits for a click.
class SdlMessageBox {
public:
    // Whether a dialog can be seen, from DISPLAY, WAYLAND_DISPLAY and
    // SDL_VIDEODRIVER (nullptr when unset).
    static bool CanShow(const char* display, const char* waylandDisplay, const char* videoDriver);

    // Another game already runs on the same data directory. `name` is the
    // application's (AppIdentity::name).
    static void ShowAlreadyRunning(const std::string& name, const std::string& language);
    // The game had to stop; `reason` is the line standard error shows after
    // the program's name (Diagnostics).
    static void ShowStopped(const std::string& name, const std::string& language, const std::string& reason);

    // The texts of those dialogs.
    static std::string AlreadyRunningText(const std::string& name, const std::string& language);
    static std::string StoppedText(const std::string& name, const std::string& language, const std::string& reason);
    // Whether the locale's character set (from LC_ALL, LC_CTYPE and LANG)
    // is UTF-8.
    static bool IsUtf8Locale(const PosixLocale::Variable& variable);

private:
    // Shows `text` under the title `name` and waits until it is closed;
    // nothing when no dialog can be seen or SDL cannot open one.
    static void Show(const std::string& name, const std::string& text);
    static std::string Sentence(std::string message);
};

} // namespace engine
