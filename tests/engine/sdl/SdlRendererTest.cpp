#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

#include "SdlDrawItems.h"
#include "SdlTestFiles.h"

#include "engine/TestIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr uint32_t BLACK = 0xFF000000;

// A 90 × 160 window on SDL's dummy driver: no X server, a software renderer
// whose pixels can be read back. The camera shows 80 units above and below
// the origin, so one world unit is one pixel and world (0, 0) is pixel
// (45, 80).
class SdlRendererTest : public testing::Test {
protected:
    SdlRendererTest()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        files.Picture("Cards/red", 20, 20, 0xFFFF0000);
        files.Picture("Cards/white", 20, 20, 0xFFFFFFFF);
        files.Picture("Cards/blue", 20, 20, 0xFF0000FF);
        window = std::make_unique<SdlWindow>(TestIdentity(), 90, 160, false, nullptr);
        renderer
            = std::make_unique<SdlRenderer>(*window, RendererKind::Software, files.Files(), TestIdentity().systemFont);
        frame.cameraHalfHeight = 80.0f;
    }

    SurfacePtr Drawn()
    {
        renderer->Present(frame);
        return renderer->ReadWindow();
    }

    static int LitPixels(SDL_Surface* surface, SDL_Rect area)
    {
        int lit = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                lit += PixelAt(surface, x, y) != BLACK;
        return lit;
    }

    SdlTestFiles files;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList frame;
};

TEST_F(SdlRendererTest, TheGameScreenIsTheWindowAtStart)
{
    EXPECT_EQ(renderer->ScreenWidth(), 90);
    EXPECT_EQ(renderer->ScreenHeight(), 160);
}

TEST_F(SdlRendererTest, APictureShowsItsColourWhereTheWorldPutsIt)
{
    frame.items.push_back(PictureItem("Cards/red", { 20, 40 }, { 10, 10 }));
    SurfacePtr shot = Drawn();
    ASSERT_TRUE(shot);
    EXPECT_EQ(PixelAt(shot.get(), 65, 40), 0xFFFF0000u); // y up: 40 units above the centre
    EXPECT_EQ(PixelAt(shot.get(), 65, 120), BLACK);
    EXPECT_EQ(PixelAt(shot.get(), 45, 80), BLACK);
}

// A picture that reaches past the window's left and top edges (the title's
// baize on a narrow window) lands on the same pixels as it would whole:
// 20 pixels wide round pixel (5, 5), it covers columns and rows -5 to 14.
TEST_F(SdlRendererTest, APictureOverTheTopLeftEdgeKeepsItsPlace)
{
    frame.items.push_back(PictureItem("Cards/red", { -40, 75 }, { 20, 20 }));
    SurfacePtr shot = Drawn();
    ASSERT_TRUE(shot);
    EXPECT_EQ(PixelAt(shot.get(), 14, 14), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(shot.get(), 15, 5), BLACK);
    EXPECT_EQ(PixelAt(shot.get(), 5, 15), BLACK);
}

TEST_F(SdlRendererTest, TintMultipliesThePicture)
{
    frame.items.push_back(PictureItem("Cards/white", { -20, 0 }, { 10, 10 }, { 1.0f, 0.5f, 0.0f, 1.0f }));
    frame.items.push_back(PictureItem("Cards/white", { 20, 0 }, { 10, 10 }, { 1.0f, 1.0f, 1.0f, 0.5f }));
    SurfacePtr shot = Drawn();
    const uint32_t orange = PixelAt(shot.get(), 25, 80);
    EXPECT_EQ((orange >> 16) & 0xFF, 0xFFu);
    EXPECT_NEAR(int((orange >> 8) & 0xFF), 128, 2);
    EXPECT_EQ(orange & 0xFF, 0u);
    const uint32_t halfWhite = PixelAt(shot.get(), 65, 80);
    EXPECT_NEAR(int(halfWhite & 0xFF), 128, 2); // half over black
}

TEST_F(SdlRendererTest, LaterItemsAreDrawnOverEarlierOnes)
{
    frame.items.push_back(PictureItem("Cards/red", { 0, 0 }, { 20, 20 }));
    frame.items.push_back(PictureItem("Cards/blue", { 5, 0 }, { 20, 20 }));
    SurfacePtr shot = Drawn();
    EXPECT_EQ(PixelAt(shot.get(), 37, 80), 0xFFFF0000u); // only the red card
    EXPECT_EQ(PixelAt(shot.get(), 48, 80), 0xFF0000FFu); // where both lie: the later, blue
}

// The world turns counter-clockwise with y up: a bar turned by 45 degrees
// rises to the right on the screen.
TEST_F(SdlRendererTest, RotationIsCounterClockwise)
{
    DrawItem bar = PictureItem("Cards/red", { 0, 0 }, { 40, 4 });
    bar.rotation = 45.0f;
    frame.items.push_back(bar);
    SurfacePtr shot = Drawn();
    EXPECT_EQ(PixelAt(shot.get(), 55, 70), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(shot.get(), 35, 90), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(shot.get(), 55, 90), BLACK);
}

TEST_F(SdlRendererTest, CameraPositionShiftsTheWorld)
{
    frame.cameraPosition = { 20, 40, 0 };
    frame.items.push_back(PictureItem("Cards/red", { 20, 40 }, { 10, 10 }));
    EXPECT_EQ(PixelAt(Drawn().get(), 45, 80), 0xFFFF0000u);
}

TEST_F(SdlRendererTest, AMissingPictureIsSkipped)
{
    frame.items.push_back(PictureItem("Cards/none", { 0, 0 }, { 20, 20 }));
    frame.items.push_back(PictureItem("Cards/red", { 0, 40 }, { 10, 10 }));
    SurfacePtr shot = Drawn();
    EXPECT_EQ(PixelAt(shot.get(), 45, 80), BLACK);
    EXPECT_EQ(PixelAt(shot.get(), 45, 40), 0xFFFF0000u);
}

TEST_F(SdlRendererTest, TextIsDrawnInsideItsRectangle)
{
    frame.items.push_back(LabelItem("Tableau", { 0, 40 }, { 80, 30 }, 16));
    frame.items.push_back(LabelItem("記録を見る", { 0, -40 }, { 80, 30 }, 16));
    SurfacePtr shot = Drawn();
    EXPECT_GT(LitPixels(shot.get(), { 5, 25, 80, 30 }), 20);
    EXPECT_GT(LitPixels(shot.get(), { 5, 105, 80, 30 }), 20);
    EXPECT_EQ(LitPixels(shot.get(), { 0, 62, 90, 36 }), 0);
}

TEST_F(SdlRendererTest, WrappedTextTakesMoreLines)
{
    frame.items.push_back(LabelItem("one two three four five six", { 0, 0 }, { 80, 150 }, 14));
    SurfacePtr shot = Drawn();
    int lines = 0;
    bool previousLit = false;
    for (int y = 0; y < 160; ++y) {
        const bool lit = LitPixels(shot.get(), { 0, y, 90, 1 }) > 0;
        lines += lit && !previousLit;
        previousLit = lit;
    }
    EXPECT_GE(lines, 3);
}

TEST_F(SdlRendererTest, AnUnchangedFrameIsNotDrawnAgain)
{
    frame.items.push_back(PictureItem("Cards/red", { 0, 0 }, { 10, 10 }));
    renderer->Present(frame);
    EXPECT_TRUE(renderer->PresentedLastFrame());
    renderer->Present(frame);
    EXPECT_FALSE(renderer->PresentedLastFrame());
    frame.items[0].color.a = 0.5f;
    renderer->Present(frame);
    EXPECT_TRUE(renderer->PresentedLastFrame());
    renderer->Invalidate();
    renderer->Present(frame);
    EXPECT_TRUE(renderer->PresentedLastFrame());
}

// The game's screen stays 90 × 160; a window twice as wide shows it in the
// middle with black bars at the sides.
TEST_F(SdlRendererTest, AWiderWindowLetterboxes)
{
    frame.items.push_back(PictureItem("Cards/red", { 0, 0 }, { 90, 160 }));
    renderer->Present(frame);
    SDL_SetWindowSize(window->Raw(), 180, 160);
    SDL_PumpEvents();
    renderer->Invalidate();
    SurfacePtr shot = Drawn();
    ASSERT_EQ(shot->w, 180);
    EXPECT_EQ(PixelAt(shot.get(), 20, 80), BLACK);
    EXPECT_EQ(PixelAt(shot.get(), 160, 80), BLACK);
    EXPECT_EQ(PixelAt(shot.get(), 50, 80), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(shot.get(), 130, 80), 0xFFFF0000u);
}

TEST_F(SdlRendererTest, AScreenshotIsWrittenAfterItsFrames)
{
    const auto file = files.Root() / "shot.png";
    int written = 0;
    renderer->RequestScreenshot(file, 2, [&](bool done) { written += done ? 1 : 0; });
    frame.items.push_back(PictureItem("Cards/red", { 0, 0 }, { 10, 10 }));
    renderer->Present(frame);
    EXPECT_FALSE(std::filesystem::exists(file));
    renderer->Present(frame); // unchanged, but a screenshot frame is always drawn
    ASSERT_EQ(written, 1);
    SurfacePtr saved(IMG_Load(file.c_str()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->w, 90);
    EXPECT_EQ(saved->h, 160);
}

// A disk that takes no byte (/dev/full) fails only when the file is closed;
// the failure is reported, not passed off as a picture written.
TEST_F(SdlRendererTest, AScreenshotThatCannotBeWrittenIsReportedSo)
{
    const AsTestProgram program;
    std::vector<bool> results;
    renderer->RequestScreenshot("/dev/full", 1, [&](bool written) { results.push_back(written); });
    testing::internal::CaptureStderr();
    renderer->Present(frame);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(results, std::vector<bool> { false });
    EXPECT_EQ(said, "tableau: the screenshot /dev/full cannot be written (No space left on device)\n");
}

} // namespace
