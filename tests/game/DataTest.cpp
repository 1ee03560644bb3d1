#include "Data.h"
#include "ShellWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct ScreenCase {
    int width;
    int height;
    float halfHeight;
    float deviceAspectRatio;
    float resolutionRatio;
};

class CameraFitTest : public ::testing::TestWithParam<ScreenCase> { };

// Read the way the scenario runner reads them: the camera under "Camera" and
// the display metrics under "Data" of `state`. The cases run one after the
// other in one process, so each also shows that a new application instance
// computes the metrics afresh.
TEST_P(CameraFitTest, FitsTheDesignAreaToTheScreen)
{
    const ScreenCase& screen = GetParam();
    ShellWorld world;
    engine::HeadlessOptions options;
    options.screenWidth = screen.width;
    options.screenHeight = screen.height;
    engine::HeadlessRun& run = world.Start(options);
    run.Frames(1);

    const nlohmann::json components = run.State()["components"];
    EXPECT_NEAR(components["Camera"]["orthographicSize"].get<double>(), screen.halfHeight, 1e-3);
    const nlohmann::json& data = components["Data"];
    EXPECT_FLOAT_EQ(data["DeviceWidth"].get<float>(), static_cast<float>(screen.width));
    EXPECT_FLOAT_EQ(data["DeviceHeight"].get<float>(), static_cast<float>(screen.height));
    EXPECT_FLOAT_EQ(data["ResolutionRatio"].get<float>(), screen.resolutionRatio);
    EXPECT_FLOAT_EQ(data["AspectRatio"].get<float>(), 0.5625f);
    EXPECT_NEAR(data["DeviceAspectRatio"].get<double>(), screen.deviceAspectRatio, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
    ::testing::Values(ScreenCase { 1080, 1920, 960.0f, 0.5625f, 1.875f }, // the design screen
        ScreenCase { 1080, 2400, 1200.0f, 0.45f, 2.34375f }, // taller: room above and below
        ScreenCase { 1536, 2048, 960.0f, 0.75f, 2.0f }, // wider: room left and right
        ScreenCase { 720, 1280, 960.0f, 0.5625f, 1.25f })); // exactly 9:16 is not narrower

TEST(DataTest, MetricsAreComputedOnceUntilTheNextReset)
{
    Data::ResetStatics();
    Data::ComputeDisplayMetrics(1080.0f, 2400.0f);
    Data::EnsureDisplayMetrics(); // already computed: keeps them
    EXPECT_FLOAT_EQ(Data::DeviceHeight, 2400.0f);
    Data::ResetStatics();
    EXPECT_FLOAT_EQ(Data::DeviceHeight, 0.0f);
}

} // namespace
