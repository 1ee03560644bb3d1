/*
 * Checks how a picture of one pixel size is fitted into an output of another, and how an output
 * point is mapped back. A table of cases feeds one parameterized test that compares the scale, the
 * bars and the picture's size; a separate test sends canvas points through ToScreen.
 */
#include "engine/core/Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct Fit {
    const char* name;
    int screenWidth, screenHeight, outputWidth, outputHeight;
    float scale;
    int left, top, width, height;
};

class LetterboxFit : public ::testing::TestWithParam<Fit> { };

// The fit SDL makes of the desktop window: one scale, centred, bars where
// the aspect differs, sizes rounded down to whole pixels.
TEST_P(LetterboxFit, PlacesThePictureAsTheDesktopWindowDoes)
{
    const Fit& f = GetParam();
    const engine::Letterbox box = engine::Letterbox::Fit(f.screenWidth, f.screenHeight, f.outputWidth, f.outputHeight);
    EXPECT_FLOAT_EQ(box.scale, f.scale);
    EXPECT_EQ(box.left, f.left);
    EXPECT_EQ(box.top, f.top);
    EXPECT_EQ(box.width, f.width);
    EXPECT_EQ(box.height, f.height);
}

// In TurnedToLandscape the height decides: 1170 / 2532 is about 0.462, the width becomes 1170 *
// 0.462 = 540.6, cut to 540, and the left bar is (2532 - 540) / 2 = 996. An output of zero size
// keeps scale 1, not 0.
INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxFit,
    ::testing::Values(Fit { "Same", 1170, 2532, 1170, 2532, 1.0f, 0, 0, 1170, 2532 },
        Fit { "Doubled", 540, 960, 1080, 1920, 2.0f, 0, 0, 1080, 1920 },
        Fit { "TurnedToLandscape", 1170, 2532, 2532, 1170, 1170.0f / 2532.0f, 996, 0, 540, 1170 },
        Fit { "Taller", 540, 960, 540, 1200, 1.0f, 0, 120, 540, 960 },
        Fit { "NoOutput", 540, 960, 0, 0, 1.0f, 0, 0, 0, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, CanvasPixelsComeBackAsScreenPixels)
{
    const engine::Letterbox box = engine::Letterbox::Fit(1170, 2532, 2532, 1170);
    const engine::Vec2 middle = box.ToScreen({ 1266.0f, 585.0f });
    // (1266 - 996) / 0.462 gives about 584.3, not 585, because the width was cut to whole pixels;
    // hence the tolerance.
    EXPECT_NEAR(middle.x, 585.0f, 1.0f);
    EXPECT_NEAR(middle.y, 1266.0f, 1.0f);
    EXPECT_LT(box.ToScreen({ 10.0f, 585.0f }).x, 0.0f); // on the left bar
}

} // namespace
