/*
 * Checks how SdlInput turns SDL events into one InputState per frame, and how it tracks quitting
 * and the player being away. The fixture opens a small window on SDL's dummy video driver, and its
 * helpers push hand-made events into SDL's queue. A test pushes some events, calls Poll once for
 * each frame, and looks at what that frame reports. The order of pushes and polls is therefore the
 * timeline under test.
 */
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

#include "engine/TestIdentity.h"
#include "engine/core/FolderFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace engine;

namespace {

// Events pushed into SDL's queue as the window system would deliver them,
// read back frame by frame.
class SdlInputTest : public testing::Test {
protected:
    SdlInputTest()
    {
        // SDL picks its video driver when video starts, so this must come before the window is
        // made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = std::make_unique<SdlWindow>(TestIdentity(), 90, 160, false, nullptr);
        renderer
            = std::make_unique<SdlRenderer>(*window, RendererKind::Software, noPictures, TestIdentity().systemFont);
        input = std::make_unique<SdlInput>(*window, 90, 160, [this] { ++windowChanges; });
        // Opening the window may queue events of its own. They are dropped so that the first Poll
        // sees only what the test pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void Button(bool down, int x, int y)
    {
        SDL_Event e {};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = window->Id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    void Move(int x, int y)
    {
        // The relative motion fields stay 0, so the deltas the tests expect can only come from
        // comparing positions.
        SDL_Event e {};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window->Id();
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }

    // Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event e {};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    // The modifiers travel in the event itself. This helper's name hides the type engine::Key
    // inside the tests, which is why they spell that type out in full.
    void Key(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, bool repeat = false)
    {
        SDL_Event e {};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window->Id();
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }

    // Only the event is sent; the window itself is not minimised, nor does it lose the focus.
    void WindowEvent(Uint8 what)
    {
        SDL_Event e {};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->Id();
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    // Members are destroyed in reverse order, so the input and the renderer go before the window
    // they were made with, and the renderer before these files.
    const FolderFiles noPictures { std::filesystem::path() };
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlInput> input;
    int windowChanges = 0;
};

TEST_F(SdlInputTest, AHeldPressGoesDownOnceAndReleasesOnce)
{
    Button(true, 10, 20);
    InputState first = input->Poll();
    EXPECT_TRUE(first.wentDown);
    EXPECT_TRUE(first.pointerHeld);
    EXPECT_EQ(first.pointer, (Vec2 { 10, 20 }));
    Move(15, 26);
    InputState second = input->Poll();
    EXPECT_FALSE(second.wentDown);
    EXPECT_TRUE(second.pointerHeld);
    // From (10, 20) to (15, 26) is a move of (5, 6).
    EXPECT_EQ(second.pointerDelta, (Vec2 { 5, 6 }));
    Button(false, 15, 26);
    InputState third = input->Poll();
    EXPECT_TRUE(third.released);
    EXPECT_FALSE(third.pointerHeld);
    EXPECT_FALSE(input->Poll().released);
}

// Two whole taps between two frames: four frames, each with one edge, in
// order, each at the place where it happened.
TEST_F(SdlInputTest, TapsBetweenFramesAreQueuedOneEdgePerFrame)
{
    Button(true, 10, 10);
    Button(false, 10, 10);
    Button(true, 50, 60);
    Button(false, 50, 60);
    // A braced list is evaluated from left to right, so the five polls run in frame order. The
    // fifth shows that the queue has run dry.
    const InputState frames[] = { input->Poll(), input->Poll(), input->Poll(), input->Poll(), input->Poll() };
    EXPECT_TRUE(frames[0].wentDown && frames[0].pointerHeld && !frames[0].released);
    EXPECT_EQ(frames[0].pointer, (Vec2 { 10, 10 }));
    EXPECT_TRUE(frames[1].released && !frames[1].pointerHeld && !frames[1].wentDown);
    EXPECT_TRUE(frames[2].wentDown);
    EXPECT_EQ(frames[2].pointer, (Vec2 { 50, 60 }));
    EXPECT_TRUE(frames[3].released);
    EXPECT_FALSE(frames[4].wentDown || frames[4].released || frames[4].pointerHeld);
}

// A pointer that moves on after pressing, before the next frame begins:
// the press lands where the button went down, the movement comes after.
TEST_F(SdlInputTest, APressIsSeenWhereItHappenedThoughThePointerMovedOn)
{
    Button(true, 10, 20);
    Move(40, 50);
    const InputState press = input->Poll();
    EXPECT_TRUE(press.wentDown);
    EXPECT_EQ(press.pointer, (Vec2 { 10, 20 }));
    // The motion was left over by the poll that reported the press. Its delta counts from the
    // press: (40 - 10, 50 - 20).
    const InputState after = input->Poll();
    EXPECT_EQ(after.pointer, (Vec2 { 40, 50 }));
    EXPECT_EQ(after.pointerDelta, (Vec2 { 30, 30 }));
    Button(false, 40, 50);
    Move(70, 80);
    // The move to (70, 80) is already queued, yet the release must be reported where the button
    // came up.
    const InputState release = input->Poll();
    EXPECT_TRUE(release.released);
    EXPECT_EQ(release.pointer, (Vec2 { 40, 50 }));
}

TEST_F(SdlInputTest, AFingerDrivesThePointerInScreenPixels)
{
    // On the 90 by 160 screen this is 0.5 * 90 = 45 and 0.25 * 160 = 40. Had the second finger
    // counted, x would be 81.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f); // a second finger is ignored
    InputState down = input->Poll();
    EXPECT_TRUE(down.wentDown);
    EXPECT_FLOAT_EQ(down.pointer.x, 45.0f);
    EXPECT_FLOAT_EQ(down.pointer.y, 40.0f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    InputState up = input->Poll();
    EXPECT_TRUE(up.released);
    EXPECT_FLOAT_EQ(up.pointer.y, 80.0f);
}

TEST_F(SdlInputTest, EscapeAndAndroidBackAreTheBackKey)
{
    Key(SDLK_ESCAPE, true);
    EXPECT_TRUE(input->Poll().backHeld);
    EXPECT_TRUE(input->Poll().backHeld); // still held
    Key(SDLK_ESCAPE, false);
    EXPECT_FALSE(input->Poll().backHeld);
    Key(SDLK_AC_BACK, true);
    Key(SDLK_AC_BACK, false); // pressed and let go between frames: seen once
    EXPECT_TRUE(input->Poll().backHeld);
    EXPECT_FALSE(input->Poll().backHeld);
}

TEST_F(SdlInputTest, F11AndAltEnterToggleFullScreen)
{
    // The desktop full-screen flag is made of more than one bit and shares one with plain full
    // screen, so this is true for either kind.
    auto isFullscreen = [&] { return (SDL_GetWindowFlags(window->Raw()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    Key(SDLK_F11, true);
    input->Poll();
    EXPECT_TRUE(isFullscreen());
    Key(SDLK_RETURN, true, KMOD_LALT);
    input->Poll();
    EXPECT_FALSE(isFullscreen());
    // Enter without Alt belongs to the game. The window is not full screen at this point, so a
    // wrong toggle would show.
    Key(SDLK_RETURN, true);
    input->Poll();
    EXPECT_FALSE(isFullscreen());
}

// The game's keys by the letter on the key, repeats marked, Shift noted;
// with Ctrl, Alt or the system key they are the desktop's shortcuts, and the
// back and full-screen keys stay what they were.
TEST_F(SdlInputTest, TheGamesKeysArriveWithTheNextFrameInOrder)
{
    // Eleven events leave five key presses. Dropped are the release of Tab, the presses with Ctrl
    // or Alt, Escape, which is the back key, and A, which is not a key of the game. Caps Lock
    // counts neither as Shift nor as a shortcut, and the keypad's Enter arrives as Enter. In each
    // expected press the first flag is Shift and the second is repeat.
    Key(SDLK_TAB, true, KMOD_LSHIFT);
    Key(SDLK_TAB, false, KMOD_LSHIFT);
    Key(SDLK_RIGHT, true);
    Key(SDLK_RIGHT, true, KMOD_NONE, true);
    Key(SDLK_z, true, KMOD_CAPS);
    Key(SDLK_x, true, KMOD_LCTRL);
    Key(SDLK_SPACE, true, KMOD_LALT);
    Key(SDLK_RETURN, true, KMOD_LALT); // full screen
    Key(SDLK_ESCAPE, true);
    Key(SDLK_a, true);
    Key(SDLK_KP_ENTER, true);
    const InputState first = input->Poll();
    EXPECT_EQ(first.keys,
        (std::vector<KeyPress> { { engine::Key::Tab, true, false }, { engine::Key::Right, false, false },
            { engine::Key::Right, false, true }, { engine::Key::Z, false, false },
            { engine::Key::Enter, false, false } }));
    EXPECT_TRUE(first.backHeld);
    EXPECT_TRUE(input->Poll().keys.empty());
    // The keys not yet seen, now without modifiers: X, Space and Return get through here although
    // they were held back above. All six arrive in one frame, unlike pointer edges, which are
    // spread over several.
    for (const SDL_Keycode key : { SDLK_RETURN, SDLK_SPACE, SDLK_LEFT, SDLK_UP, SDLK_DOWN, SDLK_x })
        Key(key, true);
    std::vector<engine::Key> named;
    for (const KeyPress& press : input->Poll().keys)
        named.push_back(press.key);
    EXPECT_EQ(named,
        (std::vector<engine::Key> { engine::Key::Enter, engine::Key::Space, engine::Key::Left, engine::Key::Up,
            engine::Key::Down, engine::Key::X }));
}

TEST_F(SdlInputTest, ClosingTheWindowRequestsQuit)
{
    EXPECT_FALSE(input->QuitRequested());
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event takes effect only when Poll reads it from the queue.
    input->Poll();
    EXPECT_TRUE(input->QuitRequested());
}

TEST_F(SdlInputTest, ExposureRedrawsAndMinimisingIsTracked)
{
    WindowEvent(SDL_WINDOWEVENT_EXPOSED);
    input->Poll();
    EXPECT_EQ(windowChanges, 1);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    input->Poll();
    EXPECT_TRUE(input->IsAway());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    // The restoring event is already queued, so the wait has something to end it.
    input->WaitUntilBack();
    EXPECT_FALSE(input->IsAway());
    // One change came from the exposure and one more from minimising and restoring together.
    EXPECT_EQ(windowChanges, 2);
}

// Another window taking the keyboard focus sends the player away as
// minimising does; the player is back only once both are undone.
TEST_F(SdlInputTest, LosingTheFocusSendsThePlayerAway)
{
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    input->Poll();
    EXPECT_TRUE(input->IsAway());
    // Both events are read by one poll. The focus is back but the window is still minimised, so
    // the player stays away.
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    input->Poll();
    EXPECT_TRUE(input->IsAway());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    input->WaitUntilBack();
    EXPECT_FALSE(input->IsAway());
}

TEST_F(SdlInputTest, ScreenSizeIsTheGameScreen)
{
    // No event was pushed, so the size is reported even in a frame where nothing happened.
    const InputState state = input->Poll();
    EXPECT_EQ(state.screenWidth, 90);
    EXPECT_EQ(state.screenHeight, 160);
}

} // namespace
