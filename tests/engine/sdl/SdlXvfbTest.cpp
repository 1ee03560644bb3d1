#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

#include "XvfbServer.h"

#include "engine/TestIdentity.h"
#include "engine/core/FolderFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

// Last: X11's macros (None, Bool) would break the headers above.
#include <SDL_syswm.h>

using namespace engine;

namespace {

constexpr int MAX_POLLS = 500; // 10 ms apart: a bound, not a timing check
constexpr int MAX_SERVER_STARTS = 3;

std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, got);
        ::pclose(pipe);
    }
    return text;
}

// A window as the X server has it, from xwininfo: SDL's own idea could be
// wrong, which is what these tests look for.
SDL_Rect XGeometry(unsigned long window)
{
    std::istringstream lines(Output("xwininfo -id " + std::to_string(window)));
    SDL_Rect geometry {};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("  Absolute upper-left X: "))
            geometry.x = std::stoi(line.substr(25));
        if (line.starts_with("  Absolute upper-left Y: "))
            geometry.y = std::stoi(line.substr(25));
        if (line.starts_with("  Width: "))
            geometry.w = std::stoi(line.substr(9));
        if (line.starts_with("  Height: "))
            geometry.h = std::stoi(line.substr(10));
    }
    return geometry;
}

unsigned long XWindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) ? info.info.x11.window : 0;
}

// A real X server and real X input: xdotool moves the pointer and clicks
// through XTEST, and the press must arrive in the game's screen pixels
// through the letterbox of a window wider than the game's screen.
class SdlXvfbTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool Xvfb > /dev/null") != 0)
            GTEST_SKIP() << "xdotool or Xvfb is not installed";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // Other test runs on this machine start and stop X servers too; a
        // server that went away under us is replaced, a few times at most.
        for (int attempt = 0; attempt < MAX_SERVER_STARTS && !window; ++attempt) {
            server = std::make_unique<XvfbServer>();
            setenv("DISPLAY", server->Display().c_str(), 1);
            try {
                window = std::make_unique<SdlWindow>(TestIdentity(), 90, 160, false, nullptr);
            } catch (const DisplayError&) {
                server.reset();
            }
        }
        ASSERT_TRUE(window) << "no Xvfb could be reached";
        renderer
            = std::make_unique<SdlRenderer>(*window, RendererKind::Software, noPictures, TestIdentity().systemFont);
        window->Show();
        input = std::make_unique<SdlInput>(*window, 90, 160, [this] { renderer->Invalidate(); });
    }

    void TearDown() override
    {
        input.reset();
        renderer.reset();
        window.reset();
        SDL_Quit();
        server.reset();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }

    // Polls frames (presenting each) until `done` holds for one of them.
    bool PollUntil(const std::function<bool(const InputState&)>& done, InputState* seen = nullptr)
    {
        for (int i = 0; i < MAX_POLLS; ++i) {
            const InputState state = input->Poll();
            renderer->Present(DrawList {});
            if (done(state)) {
                if (seen)
                    *seen = state;
                return true;
            }
            SDL_Delay(10);
        }
        return false;
    }

    unsigned long XWindow() { return XWindowOf(window->Raw()); }

    std::unique_ptr<XvfbServer> server;
    const FolderFiles noPictures { std::filesystem::path() };
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlInput> input;
};

TEST_F(SdlXvfbTest, AnXClickReachesThePointerThroughTheLetterbox)
{
    SDL_SetWindowSize(window->Raw(), 180, 160);
    ASSERT_TRUE(PollUntil([&](const InputState&) {
        SDL_Rect viewport;
        SDL_RenderGetViewport(SDL_GetRenderer(window->Raw()), &viewport);
        return viewport.x == 45;
    })) << "the window was not resized";

    // Window pixel (100, 40) is screen pixel (55, 40): 45 pixels of bar on the left.
    const std::string command = "xdotool mousemove --window " + std::to_string(XWindow()) + " 100 40 click 1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    InputState press;
    ASSERT_TRUE(PollUntil([](const InputState& s) { return s.wentDown; }, &press));
    EXPECT_NEAR(press.pointer.x, 55.0f, 1.0f);
    EXPECT_NEAR(press.pointer.y, 40.0f, 1.0f);
    InputState release;
    ASSERT_TRUE(PollUntil([](const InputState& s) { return s.released; }, &release));
    EXPECT_FALSE(release.pointerHeld);
}

// With no window manager to make the window full screen (Xvfb alone), F11
// lays the window over the whole screen itself: the whole table shows,
// letterboxed, and a second F11 puts the window back where it was.
TEST_F(SdlXvfbTest, FullScreenWithoutAWindowManagerShowsTheWholeTable)
{
    SDL_Renderer* drawing = SDL_GetRenderer(window->Raw());
    auto scale = [&] {
        float x = 0.0f, y = 0.0f;
        SDL_RenderGetScale(drawing, &x, &y);
        return std::min(x, y);
    };
    auto windowSize = [&] {
        const SDL_Rect geometry = XGeometry(XWindow());
        return std::pair { geometry.w, geometry.h };
    };
    window->ToggleFullscreen();
    // 1280 x 1024 shows the 90 x 160 screen 6.4 times, 576 pixels wide,
    // with 352 pixels of bar (55 screen pixels) on either side.
    ASSERT_TRUE(PollUntil([&](const InputState&) { return scale() == 6.4f; })) << "scale " << scale();
    SDL_Rect viewport;
    SDL_RenderGetViewport(drawing, &viewport);
    EXPECT_NEAR(viewport.x, 55, 1);
    EXPECT_EQ(windowSize(), (std::pair { 1280, 1024 }));
    EXPECT_TRUE(window->IsFullscreen());
    EXPECT_EQ(window->Placement().width, 90);

    window->ToggleFullscreen();
    ASSERT_TRUE(PollUntil([&](const InputState&) { return scale() == 1.0f; })) << "scale " << scale();
    EXPECT_EQ(windowSize(), (std::pair { 90, 160 }));
    EXPECT_FALSE(window->IsFullscreen());
}

// X lets any program make the window 32767 x 32767, whatever it asks for;
// the window is held to the largest size the renderers draw in, so the
// software renderer never sizes its picture past what its sums hold.
TEST_F(SdlXvfbTest, AWindowMadeHugeIsHeldToTheLargestSize)
{
    const std::string command = "xdotool windowsize " + std::to_string(XWindow()) + " 32767 32767";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto held = [&](const InputState&) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(window->Raw()), &width, &height);
        return XGeometry(XWindow()).w == SdlWindow::MAX_SIDE && width == SdlWindow::MAX_SIDE;
    };
    ASSERT_TRUE(PollUntil(held)) << "the window is " << XGeometry(XWindow()).w << " wide";
    const SDL_Rect geometry = XGeometry(XWindow());
    EXPECT_EQ(geometry.h, SdlWindow::MAX_SIDE);
    EXPECT_TRUE(renderer->PresentedLastFrame());
}

// A window left where the screen of this start no longer shows all of it
// (here a corner past the right and bottom edges of 1920 x 1080) opens
// moved on, as the X server places it.
TEST(SdlXvfbPlacement, ARememberedWindowOpensWholeOnTheScreen)
{
    if (std::system("command -v xwininfo Xvfb > /dev/null") != 0)
        GTEST_SKIP() << "xwininfo or Xvfb is not installed";
    XvfbServer server("1920x1080x24");
    ASSERT_TRUE(server.IsRunning());
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    {
        SdlWindow window(TestIdentity(), 0, 0, false, {}, WindowPlacement { 1700, 900, 516, 918, false });
        window.Show();
        const SDL_Rect geometry = XGeometry(XWindowOf(window.Raw()));
        EXPECT_EQ(geometry.x, 1404);
        EXPECT_EQ(geometry.y, 162);
        EXPECT_EQ(geometry.w, 516);
        EXPECT_EQ(geometry.h, 918);
    }
    SDL_Quit();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

} // namespace
