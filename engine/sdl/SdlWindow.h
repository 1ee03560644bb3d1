#pragma once

#include <SDL.h>

#include <filesystem>

namespace engine {

// The game's one portrait window. It starts hidden and is shown once the
// renderer exists (the GL renderer would otherwise recreate a visible
// window). Its default size is 9:16 at about 85 % of the display's usable
// height; it can be resized (the picture is letterboxed) and switched to full
// screen. Owning it also owns SDL's video subsystem.
class SdlWindow {
public:
    // width or height 0: the default size. Throws DisplayError when there is
    // no display to open a window on.
    SdlWindow(int width, int height, bool forOpenGl, const std::filesystem::path& iconFile);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Raw() const { return window; }
    uint32_t Id() const { return SDL_GetWindowID(window); }
    void Show();
    void ToggleFullscreen();

private:
    static void RequireDisplay();
    void SetIcon(const std::filesystem::path& iconFile);

    SDL_Window* window = nullptr;
};

} // namespace engine
