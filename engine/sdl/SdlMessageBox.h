#pragma once

#include <string>

namespace engine {

// A small dialog for what a player must see when the game cannot start,
// even when it was started from the desktop's menu, where nobody reads
// standard error: SDL's simple message box under the game's name. It is
// shown only where a display can be had; with SDL's dummy or offscreen
// driver asked for (as the tests do), or no display named at all, nothing
// opens and nothing waits for a click.
class SdlMessageBox {
public:
    // Whether a dialog can be seen, from DISPLAY, WAYLAND_DISPLAY and
    // SDL_VIDEODRIVER (nullptr when unset).
    static bool CanShow(const char* display, const char* waylandDisplay, const char* videoDriver);
    // Shows `message` as a sentence and waits until it is closed; nothing
    // when no dialog can be seen or SDL cannot open one.
    static void Show(const std::string& message);

private:
    static std::string Sentence(std::string message);
};

} // namespace engine
