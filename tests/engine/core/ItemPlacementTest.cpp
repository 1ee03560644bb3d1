#include "engine/core/ItemPlacement.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A label's letters are drawn at its size in output pixels: the design's
// size, the camera's pixels per unit and the output's scale together, but
// never more than a tall screen's height, whatever scales its node.
TEST(ItemPlacementTest, ALabelsSizeFollowsTheScreenUpToALimit)
{
    struct Case {
        float fontSize; // world units, the node's scale applied
        int screenHeight;
        float scale;
        int fontPixels;
    };
    const Case cases[] = {
        { 40.0f, 1920, 1.0f, 40 },
        { 40.0f, 960, 1.0f, 20 },
        { 40.0f, 1920, 2.5f, 100 },
        { 64.0f * 1000.0f, 1920, 1.0f, 2048 },
        { 960.0f, 1920, 3.0f, 2048 },
    };
    for (const Case& c : cases) {
        DrawItem label;
        label.kind = DrawItem::Kind::Label;
        label.size = { 400.0f, 100.0f };
        label.fontSize = c.fontSize;
        const DrawList frame;
        const ItemPlacement placed
            = ItemPlacement::Place(label, frame, c.screenHeight * 9 / 16, c.screenHeight, c.scale, c.scale);
        EXPECT_EQ(placed.fontPixels, c.fontPixels) << c.fontSize << " on " << c.screenHeight << " at " << c.scale;
    }
}

} // namespace
} // namespace engine
