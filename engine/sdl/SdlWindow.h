#pragma once

#include "engine/core/WindowStateFile.h"

#include <SDL.h>

#include <filesystem>
#include <optional>

namespace engine {

// The game's one portrait window. It starts hidden and is shown once the
// renderer exists (the GL renderer would otherwise recreate a visible
// window). It opens where it was left, else 9:16 at about 85 % of the
// display's usable height; it can be resized down to a quarter of the
// design size (the picture is letterboxed) and switched to full screen.
// Owning it also owns SDL's video subsystem.
//
// Full screen is the window manager's to give. With none running (an X
// server alone) SDL would only believe the window full screen and draw a
// display-sized picture into the small window, cut off; there the window
// is moved and sized over the whole display itself instead.
class SdlWindow {
public:
    static constexpr int MIN_WIDTH = 270;
    static constexpr int MIN_HEIGHT = 480;
    // Of a remembered place, at least this much of the window (each way)
    // must lie on a display for it to be used.
    static constexpr int MIN_VISIBLE = 64;

    // width or height 0: the remembered size (kept within the minimum and
    // the display), else the default size. `remembered` also gives the place
    // (unless it is off every display) and full screen, set on Show. Throws
    // DisplayError when there is no display to open a window on.
    SdlWindow(int width, int height, bool forOpenGl, const std::filesystem::path& iconFile,
        std::optional<WindowPlacement> remembered = std::nullopt);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Raw() const { return window; }
    uint32_t Id() const { return SDL_GetWindowID(window); }
    void Show();
    bool IsFullscreen() const;
    void ToggleFullscreen();
    void SetFullscreen(bool fullscreen);

    // The window moved or changed size: a windowed, unmaximised place is the
    // one to remember.
    void NoteChange();
    // What to remember: the last windowed place and size, and full screen.
    WindowPlacement Placement() const;

private:
    static void RequireDisplay();
    static SDL_Rect OpeningPlace(int width, int height, const std::optional<WindowPlacement>& remembered);
    static int DisplayShowing(const SDL_Rect& rect);
    bool HasWindowManager() const;
    SDL_Rect CurrentPlace() const;
    void PutAt(const SDL_Rect& place);
    void SetIcon(const std::filesystem::path& iconFile);

    SDL_Window* window = nullptr;
    SDL_Rect windowed {};
    bool fullscreenOnShow = false;
    bool coveringDisplay = false; // full screen without a window manager
};

} // namespace engine
