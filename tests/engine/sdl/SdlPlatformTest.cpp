#include "engine/sdl/SdlPlatform.h"
#include "engine/core/Application.h"
#include "engine/desktop/WindowStateFile.h"
#include "engine/sdl/SdlClock.h"
#include "engine/sdl/SdlRenderer.h"

#include "SdlTestFiles.h"
#include "engine/TestIdentity.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

using namespace engine;

namespace {

class SdlPlatformTest : public testing::Test {
protected:
    SdlPlatformTest()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.identity = TestIdentity();
        options.resourceRoot = files.Root();
        options.windowWidth = 90;
        options.windowHeight = 160;
    }

    void PushWindowEvent(Uint8 what)
    {
        SDL_Event e {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    // The platform's one window, whatever number SDL gave it.
    static SDL_Window* TheWindow()
    {
        for (Uint32 id = 1;; ++id)
            if (SDL_Window* window = SDL_GetWindowFromID(id))
                return window;
    }

    SdlTestFiles files;
    SdlOptions options;
};

TEST_F(SdlPlatformTest, ScreenshotAfterItsFramesThenQuit)
{
    options.screenshotFile = files.Root() / "title.png";
    options.screenshotFrames = 3;
    SdlPlatform platform(options);
    EXPECT_EQ(platform.ScreenWidth(), 90);
    EXPECT_EQ(platform.ScreenHeight(), 160);
    DrawList frame;
    for (int i = 0; i < 2; ++i) {
        platform.Renderer().Present(frame);
        EXPECT_FALSE(platform.Input().QuitRequested());
    }
    platform.Renderer().Present(frame);
    EXPECT_TRUE(platform.Input().QuitRequested());
    EXPECT_TRUE(std::filesystem::exists(options.screenshotFile));
}

// A minimised window, or one that lost the keyboard focus, sleeps until it
// is back, and the frame after adds no game time however long that was.
class SdlPlatformAway : public SdlPlatformTest, public testing::WithParamInterface<std::pair<Uint8, Uint8>> { };

TEST_P(SdlPlatformAway, NoGameTimePasses)
{
    SdlPlatform platform(options);
    platform.Clock().Advance();
    PushWindowEvent(GetParam().first);
    platform.Input().Poll();
    PushWindowEvent(GetParam().second);
    EXPECT_EQ(platform.Clock().Advance(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Ways, SdlPlatformAway,
    testing::Values(std::pair<Uint8, Uint8> { SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED },
        std::pair<Uint8, Uint8> { SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED }),
    [](const testing::TestParamInfo<std::pair<Uint8, Uint8>>& info) {
        return info.param.first == SDL_WINDOWEVENT_MINIMIZED ? "Minimised" : "WithoutTheFocus";
    });

// Uncovered while the player is away, the window shows the last picture
// again although no frame runs.
TEST_F(SdlPlatformTest, AnUncoveredWindowIsRedrawnWhileThePlayerIsAway)
{
    SdlPlatform platform(options);
    auto& renderer = static_cast<SdlRenderer&>(platform.Renderer());
    platform.Renderer().Present(DrawList {});
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    platform.Input().Poll();
    const uint64_t drawn = renderer.DrawnFrames();
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    platform.Clock().Advance();
    EXPECT_EQ(renderer.DrawnFrames(), drawn + 1);
}

// After a quarter of a second of still frames with an unchanged picture the
// loop sleeps until an event comes, and only then: a moving scene, a
// changing picture or a screenshot still to be taken keep it awake.
// A new window draws its first few frames whatever they show (it was
// exposed), so the quiet frames begin a few frames later.
constexpr int WINDOW_FIRST_FRAMES = 5;

struct QuietCase {
    const char* name;
    Stillness stillness;
    bool pictureChanges;
    bool screenshot;
    bool sleeps;
};

class SdlPlatformQuiet : public SdlPlatformTest, public testing::WithParamInterface<QuietCase> { };

TEST_P(SdlPlatformQuiet, SleepsOnlyOnAStillUnchangedScreen)
{
    const QuietCase& c = GetParam();
    if (c.screenshot) {
        options.screenshotFile = files.Root() / "later.png";
        options.screenshotFrames = 1000;
    }
    SdlPlatform platform(options);
    DrawList frame;
    auto runFrame = [&] {
        platform.Clock().Advance();
        platform.Input().Poll();
        frame.cameraHalfHeight += c.pictureChanges ? 1.0f : 0.0f;
        platform.Renderer().Present(frame);
        return platform.Clock().Pace(60, c.stillness);
    };
    for (int i = 0; i < SdlClock::QUIET_FRAMES; ++i)
        EXPECT_EQ(runFrame(), 0.0) << "frame " << i;
    if (!c.sleeps) {
        for (int i = 0; i < WINDOW_FIRST_FRAMES; ++i)
            EXPECT_EQ(runFrame(), 0.0);
        return;
    }
    // The event comes half a second later: the sleep ends with it, passes
    // whole as game time (no stall cap), and the event is the next frame's.
    std::atomic<bool> pushed = false;
    std::thread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        pushed = true;
        SDL_Event press {};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&press);
    });
    double slept = 0.0;
    for (int i = 0; i <= WINDOW_FIRST_FRAMES && slept == 0.0; ++i)
        slept = runFrame();
    player.join();
    EXPECT_TRUE(pushed);
    EXPECT_GT(slept, Application::MAX_FRAME_SECONDS);
    EXPECT_LT(platform.Clock().Advance(), slept);
    EXPECT_TRUE(platform.Input().Poll().wentDown);
}

INSTANTIATE_TEST_SUITE_P(Screens, SdlPlatformQuiet,
    testing::Values(QuietCase { "StillAndUnchanged", Stillness::Still, false, false, true },
        QuietCase { "Moving", Stillness::Moving, false, false, false },
        QuietCase { "PictureChanging", Stillness::Still, true, false, false },
        QuietCase { "ScreenshotToTake", Stillness::Still, false, true, false }),
    [](const testing::TestParamInfo<QuietCase>& info) { return std::string(info.param.name); });

// The clock tells a long frame as it was; the application caps it.
TEST_F(SdlPlatformTest, ALongFrameIsToldWhole)
{
    SdlPlatform platform(options);
    platform.Clock().Advance();
    SDL_Delay(400);
    EXPECT_GE(platform.Clock().Advance(), 0.4);
}

// SDL would hold the screen saver off for as long as the window is open,
// under the name "My SDL application".
TEST_F(SdlPlatformTest, LetsTheScreenSaverRunAndNamesTheGame)
{
    SdlPlatform platform(options);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_APP_NAME), "Tableau");
}

// A window left in full screen opens so, yet the game's screen is the
// windowed size, as after a start in the window and F11; and what the
// window was left in is written when the game ends.
TEST_F(SdlPlatformTest, TheWindowComesBackAsItWasLeft)
{
    options.windowWidth = 0;
    options.windowHeight = 0;
    options.windowStateFile = files.Root() / "config" / "window.json";
    std::filesystem::create_directories(options.windowStateFile.parent_path());
    std::ofstream(options.windowStateFile) << WindowStateFile::Text({ 100, 50, 300, 500, true });
    {
        SdlPlatform platform(options);
        EXPECT_EQ(platform.ScreenWidth(), 300);
        EXPECT_EQ(platform.ScreenHeight(), 500);
        EXPECT_TRUE(SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN);
        PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
        platform.Input().Poll();
    }
    std::ifstream written(options.windowStateFile);
    std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    std::string problem;
    EXPECT_EQ(WindowStateFile::Parse(text, problem), (WindowPlacement { 100, 50, 300, 500, true })) << problem;
}

TEST_F(SdlPlatformTest, UnknownRendererIsNamed)
{
    options.renderer = "vulkan";
    EXPECT_THROW(
        {
            try {
                SdlPlatform platform(options);
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find("vulkan"), std::string::npos);
                throw;
            }
        },
        std::invalid_argument);
}

// Asked for OpenGL where there is none (the dummy driver has no GL), the
// platform draws in software instead of failing.
TEST_F(SdlPlatformTest, OpenGlFallsBackToSoftware)
{
    options.renderer = "opengl";
    SdlPlatform platform(options);
    EXPECT_EQ(platform.RendererName(), "software");
}

// Without a reachable X server SDL would quietly run offscreen; the game says
// there is no display instead.
TEST_F(SdlPlatformTest, NoDisplayIsAnError)
{
    unsetenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    setenv("DISPLAY", ":8765", 1);
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    unsetenv("WAYLAND_DISPLAY");
    try {
        SdlPlatform platform(options);
        ADD_FAILURE() << "a window opened without a display";
    } catch (const DisplayError& e) {
        EXPECT_STREQ(e.what(), "no display found (DISPLAY is not set or the X server cannot be reached)");
    }
    saved.empty() ? unsetenv("DISPLAY") : setenv("DISPLAY", saved.c_str(), 1);
    if (!savedWayland.empty())
        setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

} // namespace
