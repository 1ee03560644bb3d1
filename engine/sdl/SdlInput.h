#pragma once

#include "engine/core/InputSource.h"
#include "engine/core/PointerQueue.h"

#include <SDL.h>

#include <functional>
#include <vector>

namespace engine {

class SdlWindow;

// SDL's events turned into the engine's per-frame input. Mouse and touch
// drive the one pointer. Presses and releases are queued and handed out one
// per frame, so a tap that went down and up between two frames still gives
// one frame with "went down" and a later one with "released", in order.
// Escape and the Android back key are the back key; F11 and Alt+Enter switch
// full screen; closing the window asks the game to quit. The game's keys
// (Tab, Enter, Space, the arrows, Z and X, by the letter printed on the key)
// are handed out with the next frame, repeats included and marked; with
// Ctrl, Alt or the system key held they belong to the desktop, not to us.
// Minimising the window or giving the keyboard focus to another one sends
// the player away. A second start of the game calls the window forward.
//
// Positions arrive already in screen pixels: the renderer's logical size
// makes SDL map window (and hi-DPI drawable) coordinates through the
// letterbox before the events reach us.
class SdlInput : public InputSource {
public:
    // `onWindowChanged` runs when the window was exposed, moved, resized or
    // restored.
    SdlInput(SdlWindow& window, int screenWidth, int screenHeight, std::function<void()> onWindowChanged);

    InputState Poll() override;
    bool QuitRequested() const override { return quitRequested; }
    void RequestQuit() { quitRequested = true; }
    // Asks for the window to come to the front with the next event handled,
    // even from another thread, and wakes a loop that sleeps.
    void CallWindowForward() const;

    // The player is away: the window is minimised, or another window has
    // the keyboard focus. A match must not go on meanwhile.
    bool IsAway() const { return minimised || unfocused; }
    // Sleeps in SDL_WaitEvent until the player is back (or the game must
    // quit), handling every event that arrives meanwhile.
    void WaitUntilBack();
    // Sleeps until the next event comes, at most `milliseconds`, and handles
    // it; the frame that follows reads the rest.
    void WaitForEvent(int milliseconds);

private:
    void Handle(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnGameKey(const SDL_Keysym& key, bool repeat);
    void OnPointer(Vec2 position, int change); // change: +1 press, -1 release, 0 move
    static bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

    SdlWindow& window;
    Uint32 forwardEvent; // CallWindowForward's own kind of SDL event
    int screenWidth;
    int screenHeight;
    std::function<void()> onWindowChanged;

    PointerQueue pointer;
    std::vector<KeyPress> keys;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    bool backDown = false;
    bool backPressedSincePoll = false;
    bool minimised = false;
    bool unfocused = false;
    bool quitRequested = false;
};

} // namespace engine
