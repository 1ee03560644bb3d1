#include "ShellWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct FrameCase {
    float windowWidth;
    float windowHeight;
    float frameWidth;
    float frameHeight;
    float x; // right corners at +x, left at -x
    float y; // upper corners at +y, lower at -y
};

std::string FramedWindow(const FrameCase& c)
{
    nlohmann::json children = nlohmann::json::array();
    children.push_back({ { "name", "Window" }, { "size", { c.windowWidth, c.windowHeight } } });
    for (const char* corner : { "FrameLU", "FrameLB", "FrameRU", "FrameRB" })
        children.push_back({ { "name", corner }, { "size", { c.frameWidth, c.frameHeight } } });
    return nlohmann::json {
        { "name", "Framed" }, { "active", false }, { "components", { { { "type", "SetWindowFrame" } } } },
        { "children", children }
    }.dump();
}

void ExpectAt(engine::Node& framed, const char* corner, float x, float y)
{
    const engine::Vec3 position = framed.FindChild(corner)->LocalPosition();
    EXPECT_FLOAT_EQ(position.x, x) << corner;
    EXPECT_FLOAT_EQ(position.y, y) << corner;
    EXPECT_FLOAT_EQ(position.z, 0.0f) << corner;
}

class SetWindowFrameTest : public ::testing::TestWithParam<FrameCase> { };

// The corners are in place as the window is created, hidden as a screen's
// windows are until a button shows them, so its first frame shows them there.
TEST_P(SetWindowFrameTest, PutsTheCornersIntoTheWindowOnce)
{
    const FrameCase& c = GetParam();
    ShellWorld world;
    world.WriteFile("Prefabs/Framed.json", FramedWindow(c));
    engine::HeadlessRun& run = world.Start();
    engine::Node* framed = run.GetScene().Instantiate("Prefabs/Framed");

    ExpectAt(*framed, "FrameLU", -c.x, c.y);
    ExpectAt(*framed, "FrameLB", -c.x, -c.y);
    ExpectAt(*framed, "FrameRU", c.x, c.y);
    ExpectAt(*framed, "FrameRB", c.x, -c.y);

    // A later resize of the window leaves the corners where they are.
    framed->FindChild("Window")->SetSize({ c.windowWidth * 2.0f, c.windowHeight * 2.0f });
    framed->SetActive(true);
    run.Frames(2);
    ExpectAt(*framed, "FrameRB", c.x, -c.y);
}

INSTANTIATE_TEST_SUITE_P(Windows, SetWindowFrameTest,
    ::testing::Values(FrameCase { 800, 600, 40, 40, 358, 258 }, FrameCase { 100, 100, 0, 0, 48, 48 },
        FrameCase { 900, 320, 64, 64, 384, 94 }));

} // namespace
