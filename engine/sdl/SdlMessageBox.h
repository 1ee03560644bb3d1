#pragma once

#include "PosixLocale.h"

#include <string>

namespace engine {

// The small dialogs a player must see when the game does not start or has
// to stop, even when it was started from the desktop's menu, where nobody
// reads standard error: SDL's simple message box under the application's
// name, in words the game gives in its language, with the reason that
// standard error gives after them. It is shown only where a display can be
// had; with
// SDL's dummy or offscreen driver asked for (as the tests do), or no display
// named at all, nothing opens and nothing waits for a click.
class SdlMessageBox {
public:
    // Whether a dialog can be seen, from DISPLAY, WAYLAND_DISPLAY and
    // SDL_VIDEODRIVER (nullptr when unset).
    static bool CanShow(const char* display, const char* waylandDisplay, const char* videoDriver);

    // Shows `text` under the title `name` (the application's,
    // AppIdentity::name) and waits until it is closed; nothing when no
    // dialog can be seen or SDL cannot open one.
    static void Show(const std::string& name, const std::string& text);
    // The text of the dialog that says why the game had to stop: the `lead`
    // words in the game's language (none when there are none to be had),
    // then `reason`, the line standard error shows after the program's name
    // (Diagnostics).
    static std::string StoppedText(const std::string& lead, const std::string& reason);
    // Whether the locale's character set (from LC_ALL, LC_CTYPE and LANG)
    // is UTF-8.
    static bool IsUtf8Locale(const PosixLocale::Variable& variable);

private:
    static std::string Sentence(std::string message);
};

} // namespace engine
