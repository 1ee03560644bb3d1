#include "engine/sdl/SdlWindow.h"

#include "engine/TestIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

using namespace engine;

namespace {

// A remembered window opens where WindowFit puts it on SDL's dummy display
// (1024 x 768), and remembers that place.
struct OpeningCase {
    const char* name;
    WindowPlacement remembered;
    SDL_Rect opened;
};

class SdlWindowOpening : public testing::TestWithParam<OpeningCase> {
protected:
    SdlWindowOpening() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_P(SdlWindowOpening, ComesBackWholeOnTheDisplay)
{
    const OpeningCase& c = GetParam();
    SdlWindow window(TestIdentity(), 0, 0, false, {}, c.remembered);
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window.Raw(), &x, &y);
    SDL_GetWindowSize(window.Raw(), &width, &height);
    EXPECT_EQ(std::tuple(x, y, width, height), std::tuple(c.opened.x, c.opened.y, c.opened.w, c.opened.h));
    EXPECT_EQ(window.Placement(), (WindowPlacement { x, y, width, height, false }));
}

INSTANTIATE_TEST_SUITE_P(Placements, SdlWindowOpening,
    testing::Values(OpeningCase { "AsLeft", { 100, 50, 300, 500, false }, { 100, 50, 300, 500 } },
        OpeningCase { "BeyondTheDisplay", { 0, 0, 3000, 3000, false }, { 0, 0, 432, 768 } },
        OpeningCase { "OffEveryDisplay", { 5000, -4000, 300, 500, false }, { 362, 134, 300, 500 } },
        OpeningCase { "PartlyOffTheDisplay", { 1000, 500, 300, 500, false }, { 724, 268, 300, 500 } }),
    [](const testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

class SdlWindowTest : public testing::Test {
protected:
    SdlWindowTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

// The player cannot shrink the window below a quarter of the design size;
// a window made smaller on purpose keeps its own size as the least.
TEST_F(SdlWindowTest, HasAMinimumSize)
{
    int width = 0, height = 0;
    {
        SdlWindow window(TestIdentity(), 0, 0, false, {});
        SDL_GetWindowMinimumSize(window.Raw(), &width, &height);
        EXPECT_EQ(width, 270);
        EXPECT_EQ(height, 480);
    }
    SdlWindow small(TestIdentity(), 90, 160, false, {});
    SDL_GetWindowMinimumSize(small.Raw(), &width, &height);
    EXPECT_EQ(width, 90);
    EXPECT_EQ(height, 160);
}

// Left in full screen, the window opens in full screen, but only once it is
// shown; what it remembers is still its windowed place.
TEST_F(SdlWindowTest, FullScreenComesBackOnShow)
{
    SdlWindow window(TestIdentity(), 0, 0, false, {}, WindowPlacement { 100, 50, 300, 500, true });
    EXPECT_FALSE(window.IsFullscreen());
    window.Show();
    EXPECT_TRUE(window.IsFullscreen());
    window.NoteChange();
    EXPECT_EQ(window.Placement(), (WindowPlacement { 100, 50, 300, 500, true }));
    window.ToggleFullscreen();
    EXPECT_FALSE(window.IsFullscreen());
}

} // namespace
