/*
 * Checks an orthographic camera's conversion between screen pixels, counted from the top left with
 * y down, and world points, with y up around the camera's position. Each case is run in both
 * directions, so its screen and world values must name the same point.
 */
#include "engine/core/Camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ScreenCase {
    const char* name;
    float width;
    float height;
    float halfHeight;
    // Cases that leave this as {} have the camera at the origin, so the screen's centre maps to
    // world (0, 0).
    Vec3 cameraPosition;
    Vec2 screen;
    Vec3 world;
    friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }
};

class CameraTest : public testing::TestWithParam<ScreenCase> {
protected:
    Camera MakeCamera() const
    {
        Camera camera;
        camera.SetScreenSize(GetParam().width, GetParam().height);
        camera.SetOrthographicSize(GetParam().halfHeight);
        camera.SetPosition(GetParam().cameraPosition);
        return camera;
    }
};

TEST_P(CameraTest, MapsScreenPixelsToWorldPointsAndBack)
{
    const Camera camera = MakeCamera();
    const Vec3 world = camera.ScreenToWorld(GetParam().screen);
    EXPECT_FLOAT_EQ(world.x, GetParam().world.x);
    EXPECT_FLOAT_EQ(world.y, GetParam().world.y);
    // The point lies on the plane z = 0 even when the camera itself stands at z = -10.
    EXPECT_EQ(world.z, 0.0f);
    // The way back starts from the case's own world point, not from the result above, so an error
    // in one direction cannot cancel one in the other. For half_size, pixel (135, 240) is 135 left
    // of and 240 above the centre (270, 480); at two units a pixel that is (-270, 480).
    const Vec2 screen = camera.WorldToScreen(GetParam().world);
    EXPECT_FLOAT_EQ(screen.x, GetParam().screen.x);
    EXPECT_FLOAT_EQ(screen.y, GetParam().screen.y);
}

// The design screen, a taller phone whose camera fit shows more height, a
// half-size window (two units a pixel), and a camera looking off the origin.
INSTANTIATE_TEST_SUITE_P(Screens, CameraTest,
    testing::Values(ScreenCase { "design_centre", 1080, 1920, 960, {}, { 540, 960 }, { 0, 0, 0 } },
        ScreenCase { "design_top_left", 1080, 1920, 960, {}, { 0, 0 }, { -540, 960, 0 } },
        ScreenCase { "design_bottom_right", 1080, 1920, 960, {}, { 1080, 1920 }, { 540, -960, 0 } },
        ScreenCase { "design_bottom_left", 1080, 1920, 960, {}, { 0, 1920 }, { -540, -960, 0 } },
        ScreenCase { "tall_centre", 1080, 2400, 1200, {}, { 540, 1200 }, { 0, 0, 0 } },
        ScreenCase { "tall_top_left", 1080, 2400, 1200, {}, { 0, 0 }, { -540, 1200, 0 } },
        ScreenCase { "tall_bottom_right", 1080, 2400, 1200, {}, { 1080, 2400 }, { 540, -1200, 0 } },
        ScreenCase { "half_size", 540, 960, 960, {}, { 135, 240 }, { -270, 480, 0 } },
        ScreenCase { "moved_centre", 1080, 1920, 960, { 100, -50, -10 }, { 540, 960 }, { 100, -50, 0 } },
        ScreenCase { "moved_top_left", 1080, 1920, 960, { 100, -50, -10 }, { 0, 0 }, { -440, 910, 0 } }));

TEST(CameraUnitsTest, UnitsPerPixelFollowTheHalfHeight)
{
    Camera camera;
    camera.SetScreenSize(1080, 2400);
    camera.SetOrthographicSize(1200);
    // The visible height is twice the half height: 2 × 1200 units over 2400 pixels is 1, and 2 ×
    // 2400 over the same pixels is 2.
    EXPECT_FLOAT_EQ(camera.UnitsPerPixel(), 1.0f);
    camera.SetOrthographicSize(2400);
    EXPECT_FLOAT_EQ(camera.UnitsPerPixel(), 2.0f);
}

} // namespace
} // namespace engine
