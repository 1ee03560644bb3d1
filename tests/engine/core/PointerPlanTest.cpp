#include "SceneFixture.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Button.h"
#include "engine/core/DragTrigger.h"
#include "engine/core/Image.h"
#include "engine/core/UiLayer.h"

namespace engine::testing_support {
namespace {

// A plan drives the scene's one pointer for the coming frames. The camera
// shows 540 units on 1080 pixels, so a plan's world points and the screen
// pixels the scene sees differ by a factor of two.
class PointerPlanTest : public SceneTest {
protected:
    PointerPlanTest() { scene.MainCamera().SetOrthographicSize(480.0f); }

    PointerPlan& Plan() { return scene.PlannedPointer(); }
    Vec2 SeenWorld() const
    {
        const Vec3 world = scene.MainCamera().ScreenToWorld(scene.Input().pointer);
        return { world.x, world.y };
    }
    Node* Card(const std::string& name, Vec3 at)
    {
        Node* node = scene.CreateNode(name);
        node->SetLocalPosition(at);
        node->SetSize({ 140, 200 });
        node->AddComponent<BoxCollider2D>();
        return node;
    }
};

TEST_F(PointerPlanTest, ATapIsAPressAndAReleaseThatClickALikeAFingersTap)
{
    Node* layer = scene.CreateNode("UI");
    layer->AddComponent<UiLayer>();
    Node* node = scene.CreateNode("Ok", layer);
    node->SetLocalPosition({ 100, -50, 0 });
    node->SetSize({ 200, 100 });
    node->AddComponent<Image>();
    int clicks = 0;
    node->AddComponent<Button>()->AddClickHandler([&] { ++clicks; });

    ASSERT_TRUE(Plan().Tap(PointerTarget::On(*node)));
    EXPECT_TRUE(Plan().IsRunning());
    Frame();
    EXPECT_TRUE(scene.Input().wentDown && scene.Input().pointerHeld && !scene.Input().released);
    EXPECT_EQ(SeenWorld(), (Vec2 { 100, -50 }));
    EXPECT_EQ(scene.Input().pointer, (Vec2 { 540 + 200, 960 + 100 })); // screen pixels
    EXPECT_TRUE(Plan().DrivesThisFrame());
    Frame();
    EXPECT_TRUE(scene.Input().released && !scene.Input().pointerHeld && !scene.Input().wentDown);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Plan().IsRunning());
    Frame();
    EXPECT_FALSE(Plan().DrivesThisFrame());
    EXPECT_EQ(scene.Input().pointer, (Vec2 {})); // the platform's pointer again
}

TEST_F(PointerPlanTest, ADragSlidesEvenlyAndReleasesAtItsEndWithTheMovementAsDragEvents)
{
    Node* layer = scene.CreateNode("UI");
    layer->AddComponent<UiLayer>();
    Node* pad = scene.CreateNode("Pad", layer);
    pad->SetSize({ 1000, 1000 });
    pad->AddComponent<Image>();
    auto* trigger = pad->AddComponent<DragTrigger>();
    trigger->Entries().push_back({ DragEventKind::Drag, {} });
    Vec2 dragged;
    trigger->Entries().back().handlers.push_back([&](const PointerEvent& event) { dragged = dragged + event.delta; });

    ASSERT_TRUE(Plan().Drag(PointerTarget::At({ -100, 0 }), { 100, 40 }, 4));
    std::vector<Vec2> seen;
    for (int i = 0; i < 6; ++i) {
        Frame();
        seen.push_back(SeenWorld());
    }
    EXPECT_EQ(seen, (std::vector<Vec2> { { -100, 0 }, { -50, 10 }, { 0, 20 }, { 50, 30 }, { 100, 40 }, { 100, 40 } }));
    EXPECT_TRUE(scene.Input().released);
    EXPECT_EQ(dragged, (Vec2 { 400, -80 })); // 200 × 40 units, in pixels, y down
}

// The press goes where the card shows when the frame's input is made: moved
// since the plan, or half under a nearer card; a card covered whole, or
// hidden, is not pressed at all and the plan ends.
TEST_F(PointerPlanTest, APressOnANodeFindsItWhereItShowsWhenTheFrameBegins)
{
    Node* card = Card("Card", { 0, 0, 0 });
    ASSERT_TRUE(Plan().Tap(PointerTarget::On(*card)));
    card->SetLocalPosition({ 200, 100, 0 });
    Frame();
    EXPECT_EQ(SeenWorld(), (Vec2 { 200, 100 }));
    Frame();

    Card("Over", { 260, 100, -1 }); // covers all but the card's left 80 units
    ASSERT_TRUE(Plan().Tap(PointerTarget::On(*card)));
    Frame();
    EXPECT_TRUE(scene.Input().wentDown);
    EXPECT_LT(SeenWorld().x, 190.0f);
    EXPECT_GT(SeenWorld().x, 130.0f);
    EXPECT_EQ(scene.OverlapPoint(SeenWorld()).front()->GetNode().Name(), "Card");
    Frame();

    Card("Whole", { 200, 100, -2 })->SetSize({ 300, 300 });
    ASSERT_TRUE(Plan().Tap(PointerTarget::On(*card)));
    Frame();
    EXPECT_FALSE(scene.Input().wentDown);
    EXPECT_FALSE(Plan().IsRunning());

    card->SetActive(false);
    ASSERT_TRUE(Plan().Drag(PointerTarget::On(*card), { 0, 0 }, 3));
    Frame();
    EXPECT_FALSE(scene.Input().wentDown);
    EXPECT_FALSE(Plan().IsRunning());
}

TEST_F(PointerPlanTest, OnePlanAtATimeAndNoneWhileThePlayersHandHoldsThePointer)
{
    ASSERT_TRUE(Plan().Tap(PointerTarget::At({ 0, 0 })));
    EXPECT_FALSE(Plan().Tap(PointerTarget::At({ 10, 0 })));
    Frame();
    Frame();
    EXPECT_FALSE(Plan().IsRunning());

    Frame(PointerAt({ 50, 50 }, true)); // the player presses the mouse
    EXPECT_FALSE(Plan().Tap(PointerTarget::At({ 0, 0 })));
    Frame(PointerAt({ 50, 50 }, false, true));
    EXPECT_TRUE(Plan().Tap(PointerTarget::At({ 0, 0 })));
}

} // namespace
} // namespace engine::testing_support
