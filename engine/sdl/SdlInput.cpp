/*
 * Turns SDL's event queue into one InputState per frame. Every event, whether drained by Poll or
 * received in one of the two waits, goes through Handle, which updates the pointer, key, window
 * and quit state. What arrives during a wait is therefore kept and reported by the next Poll.
 * Window changes are passed on through onWindowChanged, which must hold a callable because it is
 * called unchecked.
 */
#include "SdlInput.h"

#include "SdlWindow.h"

#include <optional>

namespace engine {

namespace {

std::optional<Key> GameKey(SDL_Keycode code)
{
    // Keycodes follow the keyboard layout, so Z is the key that types z, wherever it sits.
    switch (code) {
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_z:
        return Key::Z;
    case SDLK_x:
        return Key::X;
    default:
        return std::nullopt;
    }
}

} // namespace

SdlInput::SdlInput(SdlWindow& window, int screenWidth, int screenHeight, std::function<void()> onWindowChanged)
    : window(window)
    , forwardEvent(SDL_RegisterEvents(1))
    , screenWidth(screenWidth)
    , screenHeight(screenHeight)
    , onWindowChanged(std::move(onWindowChanged))
{
}

InputState SdlInput::Poll()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);

    InputState state;
    state.screenWidth = screenWidth;
    state.screenHeight = screenHeight;
    pointer.Poll(state);
    // A back key pressed and released between two polls has backDown false again by now;
    // backPressedSincePoll still reports it as held for this one frame.
    state.backHeld = backDown || backPressedSincePoll;
    backPressedSincePoll = false;
    // The new state's list is empty, so the swap also clears keys for the next frame.
    state.keys.swap(keys);
    return state;
}

// Posts an event instead of calling the window directly, so the window is raised from Handle, and
// a loop asleep in one of the waits wakes up for it.
void SdlInput::CallWindowForward() const
{
    if (forwardEvent == Uint32(-1)) // SDL had no kind of event left to give
        return;
    SDL_Event event {};
    event.type = forwardEvent;
    SDL_PushEvent(&event);
}

void SdlInput::WaitUntilBack()
{
    SDL_Event event;
    // A quit request ends the wait too, so the game can be closed while the player is away.
    // SDL_WaitEvent returns 0 on an error, which also ends it.
    while (IsAway() && !quitRequested && SDL_WaitEvent(&event))
        Handle(event);
}

void SdlInput::WaitForEvent(int milliseconds)
{
    SDL_Event event;
    // Takes one event at most; others stay queued for the next Poll. A timeout changes nothing.
    if (SDL_WaitEventTimeout(&event, milliseconds))
        Handle(event);
}

void SdlInput::Handle(const SDL_Event& event)
{
    // The number is given out at run time, so it cannot be a case label below.
    if (event.type == forwardEvent) {
        window.ComeForward();
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        quitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKey(event.key);
        break;
    // Touches also arrive as synthetic mouse events; the finger events are
    // the ones we use, so those copies are skipped.
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            OnPointer({ float(event.motion.x), float(event.motion.y) }, 0);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            OnPointer({ float(event.button.x), float(event.button.y) }, event.type == SDL_MOUSEBUTTONDOWN ? 1 : -1);
        break;
    // Finger positions come normalised to the game's screen.
    case SDL_FINGERDOWN:
        // Only the first finger steers the pointer. A second one is ignored until the first lifts,
        // and even then it has to touch down anew. On a screen 800 wide, x = 0.25 is 200.
        if (!fingerDown) {
            fingerDown = true;
            finger = event.tfinger.fingerId;
            OnPointer({ event.tfinger.x * screenWidth, event.tfinger.y * screenHeight }, 1);
        }
        break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (fingerDown && event.tfinger.fingerId == finger) {
            const bool up = event.type == SDL_FINGERUP;
            fingerDown = !up;
            OnPointer({ event.tfinger.x * screenWidth, event.tfinger.y * screenHeight }, up ? -1 : 0);
        }
        break;
    default:
        break;
    }
}

void SdlInput::OnWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        minimised = false;
        onWindowChanged();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        onWindowChanged();
        break;
    // Only a window that had the focus can lose it: without a window
    // manager (Xvfb alone) no focus event comes and the game never stops.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        unfocused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        unfocused = false;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quitRequested = true;
        break;
    default:
        break;
    }
}

void SdlInput::OnKey(const SDL_KeyboardEvent& event)
{
    const bool down = event.type == SDL_KEYDOWN;
    // Handled before releases are dropped below, because the back key's release must clear
    // backDown.
    if (IsBackKey(event.keysym.sym)) {
        backDown = down;
        backPressedSincePoll = backPressedSincePoll || down;
        return;
    }
    if (!down)
        return;
    // Alt with the keypad's Enter does not match here, and OnGameKey then drops it because of the
    // Alt.
    const bool altEnter = event.keysym.sym == SDLK_RETURN && (event.keysym.mod & KMOD_ALT);
    if (event.keysym.sym == SDLK_F11 || altEnter) {
        // A held key repeats and would flip the window back and forth; repeats are swallowed
        // without toggling.
        if (!event.repeat)
            window.ToggleFullscreen();
        return;
    }
    OnGameKey(event.keysym, event.repeat != 0);
}

void SdlInput::OnGameKey(const SDL_Keysym& key, bool repeat)
{
    const std::optional<Key> game = GameKey(key.sym);
    // Combinations with Ctrl, Alt or the GUI key are not game input; Shift is let through and
    // reported with the key.
    if (!game || (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
        return;
    keys.push_back({ *game, (key.mod & KMOD_SHIFT) != 0, repeat });
}

void SdlInput::OnPointer(Vec2 position, int change) { pointer.OnPointer(position, change); }

} // namespace engine
