#include "SdlMessageBox.h"

#include "SdlPlatform.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

bool IsSet(const char* value) { return value && *value; }

} // namespace

bool SdlMessageBox::CanShow(const char* display, const char* waylandDisplay, const char* videoDriver)
{
    const std::string_view driver = videoDriver ? videoDriver : "";
    if (driver == "dummy" || driver == "offscreen")
        return false;
    return IsSet(display) || IsSet(waylandDisplay);
}

// SDL opens its own connection to the display for the dialog, so this works
// before (and without) the game's window.
void SdlMessageBox::Show(const std::string& message)
{
    if (!CanShow(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER")))
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, APPLICATION_NAME, Sentence(message).c_str(), nullptr);
}

// The stderr line "another Vellix is already running ..." begins a
// sentence in a dialog. No full stop is added: the line may end in a path.
std::string SdlMessageBox::Sentence(std::string message)
{
    if (!message.empty())
        message[0] = char(std::toupper(static_cast<unsigned char>(message[0])));
    return message;
}

} // namespace engine
