// The screens at the default size, on the real templates: nothing a player
// needs to see or press lies under something else, over every frame of the
// animations that move it (the guide arrows bob, the finish ribbon pulses).
#include "MatchFixture.h"
#include "TitleFixture.h"
#include "engine/core/Animation.h"
#include "engine/core/WorldTransform.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Rect {
    float left, bottom, right, top;
};

// Where the node is drawn in this frame: its rectangle moved and scaled by
// its own animation.
Rect Drawn(const engine::Node& node)
{
    const engine::WorldTransform world = engine::WorldTransform::Of(node);
    engine::Vec2 centre { world.origin.x, world.origin.y };
    float grow = 1.0f;
    if (const auto* animation = node.GetComponent<engine::Animation>()) {
        centre = centre + animation->Offset();
        grow = animation->ScaleFactor();
    }
    const float halfWidth = node.Size().x * world.scale.x * grow / 2;
    const float halfHeight = node.Size().y * world.scale.y * grow / 2;
    return { centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight };
}

bool Overlap(Rect a, Rect b) { return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top; }

bool Inside(Rect inner, Rect outer)
{
    return outer.left <= inner.left && inner.right <= outer.right && outer.bottom <= inner.bottom
        && inner.top <= outer.top;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Each pair that overlaps in this frame, as "a over b", into `found`.
template <class FindNode> void CollectOverlaps(const Pairs& pairs, FindNode node, std::set<std::string>& found)
{
    for (const auto& [a, b] : pairs)
        if (Overlap(Drawn(node(a)), Drawn(node(b))))
            found.insert(a + " over " + b);
}

class MatchLayoutTest : public MatchFixture { };

TEST_F(MatchLayoutTest, PanelsLeaveThePilesArrowsAndRibbonClear)
{
    StartMatch();
    for (const char* panel : { "Scene/UI/GameDrop", "Scene/UI/GameDrop/Arrow", "Scene/UI/GameFinish",
             "Scene/UI/ThanksCard", "Scene/UI/GameEnd" })
        Node(panel).SetActive(true);
    // Kept apart: the result buttons and the pile cards (which lie within
    // their slots), each guide arrow and its message panel.
    const Pairs apart = {
        { "Scene/UI/GameEnd/ButtonOneMore", "Scene/Game/Table/Slot0" },
        { "Scene/UI/GameEnd/ButtonOneMore", "Scene/Game/Table/Slot1" },
        { "Scene/UI/GameEnd/ButtonTitle", "Scene/Game/Table/Slot0" },
        { "Scene/UI/GameEnd/ButtonTitle", "Scene/Game/Table/Slot1" },
        { "Scene/UI/GameStart/Arrow", "Scene/UI/GameStart" },
        { "Scene/UI/GameDrop/Arrow", "Scene/UI/GameDrop" },
    };
    std::set<std::string> overlaps;
    for (int frame = 0; frame < 60; ++frame) {
        Run().Frames(1);
        CollectOverlaps(
            apart, [this](const std::string& path) -> engine::Node& { return Node(path); }, overlaps);
        if (!Inside(Drawn(Node("Scene/UI/GameFinish")), Drawn(Node("Scene/UI/ThanksCard/Window"))))
            overlaps.insert("the finish ribbon sticks out behind the thanks card");
    }
    EXPECT_THAT(overlaps, ::testing::IsEmpty());
}

class TitleLayoutTest : public TitleFixture { };

// The gold frame of the title pictures runs round the 1080 x 1920 design
// area at their centre (the baize goes on beyond it); its inner line is 40
// units inside the design area's edge.
constexpr float TITLE_FRAME_INSET = 40.0f;
constexpr float DESIGN_HALF_WIDTH = 540.0f;
constexpr float DESIGN_HALF_HEIGHT = 960.0f;

TEST_F(TitleLayoutTest, LabelsAndButtonsStayClearOfFramesAndOrnaments)
{
    StartTitle();
    const Rect art = Drawn(Node(std::string(MENU) + "Bg"));
    const float centreX = (art.left + art.right) / 2;
    const float centreY = (art.bottom + art.top) / 2;
    const Rect inner { centreX - DESIGN_HALF_WIDTH + TITLE_FRAME_INSET,
        centreY - DESIGN_HALF_HEIGHT + TITLE_FRAME_INSET, centreX + DESIGN_HALF_WIDTH - TITLE_FRAME_INSET,
        centreY + DESIGN_HALF_HEIGHT - TITLE_FRAME_INSET };
    EXPECT_TRUE(Inside(Drawn(Node(std::string(MENU) + "Version")), inner));

    Press(std::string(MENU) + "ButtonRecord");
    Pairs apart;
    for (const char* corner : { "FrameLU", "FrameLB", "FrameRU", "FrameRB" })
        for (int row = 0; row < 10; ++row)
            for (const char* column : { "Explanation/", "Score/" })
                apart.push_back({ std::string(RECORD) + "Page/Page0/" + column + std::to_string(row),
                    std::string(RECORD) + "Frame/" + corner });
    // The rows sit in the middle of their window, not at its top.
    const Rect window = Drawn(Node(std::string(RECORD) + "Frame/Window"));
    const float above = window.top - Drawn(Node(std::string(RECORD) + "Page/Page0/Score/0")).top;
    const float below = Drawn(Node(std::string(RECORD) + "Page/Page0/Score/9")).bottom - window.bottom;
    EXPECT_NEAR(above, below, 20.0f);
    Press(std::string(RECORD) + "BackButton");

    Press(std::string(MENU) + "ButtonHelp");
    for (const char* arrow : { "ArrowLeft", "ArrowRight" })
        apart.push_back({ std::string(HELP) + arrow, std::string(HELP) + "Page/Page0" });
    Press(std::string(HELP) + "BackButton");

    Press(std::string(MENU) + "ButtonSetting");
    Press(std::string(SETTING) + "Initialize/ButtonExecute");
    const std::string confirm = std::string(SETTING) + "Initialize/Confirm/";
    for (const char* button : { "ButtonOk", "ButtonCancel" })
        for (const char* corner : { "FrameLB", "FrameRB" })
            apart.push_back({ confirm + button, confirm + "Frame/" + corner });

    std::set<std::string> overlaps;
    CollectOverlaps(
        apart, [this](const std::string& path) -> engine::Node& { return Node(path); }, overlaps);
    EXPECT_THAT(overlaps, ::testing::IsEmpty());
}

// On a phone 360 CSS pixels wide the design width of 1080 units spans the
// screen, 3 units to the pixel, and a thumb wants 44 x 44 CSS pixels: each
// help arrow takes presses all over a square of 132 units at the screen's
// edge beside it, though its picture is smaller.
TEST_F(TitleLayoutTest, EachHelpArrowTakesAThumbsPressOverASquareOf132Units)
{
    constexpr float THUMB = 132.0f;
    constexpr float ARROW_Y = 50.0f;
    StartTitle("en", 360, 780);
    Press(std::string(MENU) + "ButtonHelp");
    Press(std::string(HELP) + "ArrowRight");
    Run().Frames(12); // on the middle page both arrows show
    for (const float side : { -1.0f, 1.0f }) {
        for (const float across : { DESIGN_HALF_WIDTH - THUMB + 1.0f, DESIGN_HALF_WIDTH - 1.0f }) {
            for (const float up : { -THUMB / 2 + 1.0f, THUMB / 2 - 1.0f }) {
                const engine::Vec2 at { side * across, ARROW_Y + up };
                ASSERT_TRUE(Run().Tap(at));
                Run().Frames(12);
                EXPECT_EQ(Catalog().NowPageIndex(), side > 0 ? 2 : 0) << at.x << ", " << at.y;
                Press(std::string(HELP) + (side > 0 ? "ArrowLeft" : "ArrowRight"));
                Run().Frames(12);
                ASSERT_EQ(Catalog().NowPageIndex(), 1);
            }
        }
    }
}

} // namespace
