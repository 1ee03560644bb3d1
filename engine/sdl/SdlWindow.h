#pragma once

#include "WindowFit.h"
#include "engine/core/AppIdentity.h"
#include "engine/desktop/WindowStateFile.h"

#include <SDL.h>

#include <istream>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// The game's one portrait window, titled with the application's name. It
// starts hidden and is shown once the renderer exists (the GL renderer would
// otherwise recreate a visible window). It opens where it was left, else in
// the design's shape at about 85 % of the display's usable height; it can be
// resized down to a quarter of the design size (the picture is letterboxed)
// and switched to full screen. Owning it also owns SDL's video subsystem.
//
// The window is held to MAX_SIDE each way, the largest the renderers can
// draw in: SDL's software renderer keeps a picture of the whole window in
// memory, and its sums overflow for a window of 32767 x 32767 (which X lets
// any program make, whatever the window asks for); Mesa's OpenGL stops at
// 16384. No display is that large, so a player never meets the limit.
//
// Full screen is the window manager's to give. With none running (an X
// server alone) SDL would only believe the window full screen and draw a
// display-sized picture into the small window, cut off; there the window
// is moved and sized over the whole display itself instead.
class SdlWindow {
public:
    static constexpr int MAX_SIDE = 8192;

    // width or height 0: the remembered place and size, all of it brought
    // onto one display (WindowFit), else the default size. `remembered` also
    // gives full screen, set on Show; `icon` is a picture file (nullptr:
    // none). Throws DisplayError when there is no display to open a window
    // on.
    SdlWindow(const AppIdentity& identity, int width, int height, bool forOpenGl, std::unique_ptr<std::istream> icon,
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
    // To the front of the desktop, restored first when it was minimised.
    void ComeForward();

    // The window moved or changed size: a windowed, unmaximised place is the
    // one to remember.
    void NoteChange();
    // What to remember: the last windowed place and size, and full screen.
    WindowPlacement Placement() const;

private:
    static void PassOverUnreachableWayland();
    static void RequireDisplay();
    SDL_Rect OpeningPlace(int width, int height, const std::optional<WindowPlacement>& remembered) const;
    static std::vector<SDL_Rect> UsableAreas();
    static int SDLCALL HoldWithinMaximum(void* self, SDL_Event* event);
    bool HasWindowManager() const;
    SDL_Rect CurrentPlace() const;
    void PutAt(const SDL_Rect& place);
    void SetIcon(std::unique_ptr<std::istream> icon);

    WindowFit::Size shape; // the design's
    WindowFit::Size minimum; // the smallest a player can make it
    SDL_Window* window = nullptr;
    SDL_Rect windowed {};
    bool fullscreenOnShow = false;
    bool coveringDisplay = false; // full screen without a window manager
};

} // namespace engine
