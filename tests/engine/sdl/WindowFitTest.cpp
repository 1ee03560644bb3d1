#include "engine/sdl/WindowFit.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr WindowFit::Size TABLE { 1080, 1920 };
constexpr WindowFit::Size MINIMUM { 270, 480 };
const SDL_Rect SMALL_SCREEN { 0, 0, 1280, 1024 };
const SDL_Rect FULL_HD { 0, 0, 1920, 1080 };
// A portrait monitor to the right of the first one, below a panel 40 high.
const SDL_Rect SECOND_MONITOR { 1920, 40, 1080, 1880 };

struct FitCase {
    const char* name;
    SDL_Rect remembered;
    std::vector<SDL_Rect> usable;
    SDL_Rect placed;
};

class WindowFitPlace : public testing::TestWithParam<FitCase> { };

TEST_P(WindowFitPlace, ShowsTheWholeWindowOnOneDisplay)
{
    const FitCase& c = GetParam();
    const SDL_Rect placed = WindowFit::Place(c.remembered, c.usable, TABLE, MINIMUM);
    EXPECT_EQ(placed.x, c.placed.x);
    EXPECT_EQ(placed.y, c.placed.y);
    EXPECT_EQ(placed.w, c.placed.w);
    EXPECT_EQ(placed.h, c.placed.h);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowFitPlace,
    testing::Values(FitCase { "KeptWhereItFits", { 100, 50, 300, 500 }, { SMALL_SCREEN }, { 100, 50, 300, 500 } },
        FitCase { "RaisedToTheMinimum", { 100, 50, 100, 100 }, { SMALL_SCREEN }, { 100, 50, 270, 480 } },
        // As tall as the screen but lower down: moved up, SHARE and all shown.
        FitCase { "TallWindowMovedUp", { 162, 150, 956, 1024 }, { SMALL_SCREEN }, { 162, 0, 956, 1024 } },
        FitCase { "CornerPastTheEdgeMovedIn", { 1700, 900, 516, 918 }, { FULL_HD }, { 1404, 162, 516, 918 } },
        // Wider than the screen and mostly left of it: the shrunk size is
        // the one brought onto the screen.
        FitCase { "WideWindowShrunkAndMovedIn", { -1500, 40, 1600, 960 }, { SMALL_SCREEN }, { 0, 40, 540, 960 } },
        FitCase { "HugeWindowShrunkTo9By16", { 0, 0, 3000, 3000 }, { { 0, 0, 1024, 768 } }, { 0, 0, 432, 768 } },
        FitCase { "TooTallOnlyKeeps9By16", { 10, 10, 400, 2000 }, { FULL_HD }, { 10, 10, 400, 711 } },
        FitCase {
            "StaysOnTheSecondMonitor", { 2000, 100, 516, 918 }, { FULL_HD, SECOND_MONITOR }, { 2000, 100, 516, 918 } },
        FitCase { "SecondMonitorUnplugged", { 2000, 100, 516, 918 }, { FULL_HD }, { 702, 81, 516, 918 } },
        FitCase { "AcrossTwoOntoTheOneHoldingMore", { 1700, 300, 516, 918 }, { FULL_HD, SECOND_MONITOR },
            { 1920, 300, 516, 918 } },
        FitCase { "BelowThePanel", { 2000, 0, 516, 918 }, { FULL_HD, SECOND_MONITOR }, { 2000, 40, 516, 918 } },
        FitCase { "FarOffNumbersOpenInTheMiddle", { INT_MAX, INT_MIN, INT_MAX, INT_MAX }, { FULL_HD },
            { 656, 0, 607, 1080 } },
        FitCase { "ScreenSmallerThanTheMinimum", { 50, 50, 300, 500 }, { { 0, 0, 200, 300 } }, { 0, 0, 270, 480 } }),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// The shape kept is the table's, whatever it is.
TEST(WindowFitShape, AWindowTooLargeKeepsTheTablesShape)
{
    const SDL_Rect placed = WindowFit::Place({ 0, 0, 3000, 3000 }, { { 0, 0, 1024, 768 } }, { 3, 4 }, { 90, 120 });
    EXPECT_EQ(placed.w, 576);
    EXPECT_EQ(placed.h, 768);
}

} // namespace
