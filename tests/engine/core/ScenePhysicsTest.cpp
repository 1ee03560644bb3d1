#include "SceneFixture.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Image.h"
#include "engine/core/UiLayer.h"

namespace engine::testing_support {
namespace {

class ScenePhysicsTest : public SceneTest {
protected:
    // A card's collider at a local point, 140 x 200.
    Node* Card(const std::string& name, Vec3 at, Node* parent = nullptr)
    {
        Node* node = scene.CreateNode(name, parent);
        node->SetLocalPosition(at);
        node->SetSize({ 140, 200 });
        node->AddComponent<BoxCollider2D>();
        return node;
    }
};

TEST_F(ScenePhysicsTest, OverlapListsNearestFirstThenLaterInHierarchy)
{
    Node* pile = scene.CreateNode("Pile");
    pile->SetLocalPosition({ 0, 0, -1 });
    Card("Under", { 0, 0, 0 }, pile);
    Card("Over", { 10, 0, 0 }, pile);
    Card("Held", { 30, 0, -10 });
    Card("Far", { 0, 0, 5 });
    Node* hidden = Card("Hidden", { 0, 0, -20 });
    hidden->SetActive(false);
    Card("Beside", { 400, 0, 0 });
    // An interface panel over the table does not stop the query.
    Node* ui = scene.CreateNode("UI");
    ui->AddComponent<UiLayer>();
    Node* panel = scene.CreateNode("Panel", ui);
    panel->SetSize({ 1000, 1000 });
    panel->AddComponent<Image>();

    std::vector<std::string> names;
    for (BoxCollider2D* collider : scene.OverlapPoint({ 20, 50 }))
        names.push_back(collider->GetNode().Name());

    EXPECT_EQ(names, (std::vector<std::string> { "Held", "Over", "Under", "Far" }));
}

// A press aims at what stands still: a collider that a tween moves, or that
// rides on a moving node, comes after every collider at rest under the
// point, however near it is; among themselves the moving ones keep the
// nearest-first order. Where nothing rests, the moving one is hit first,
// and once its movement has ended it counts as at rest again.
TEST_F(ScenePhysicsTest, CollidersInFlightComeAfterTheOnesAtRest)
{
    Card("Stock", { 0, 0, 0 });
    Node* sliding = Card("Sliding", { 10, 0, -5 });
    Node* carrier = scene.CreateNode("Carrier");
    Card("Carried", { 20, 0, -9 }, carrier);
    Card("Nearer", { 30, 0, -7 });
    scene.MoveLocal(*sliding, { 400, 0, -5 }, 1.0);
    scene.MoveLocal(*carrier, { 0, 300, 0 }, 1.0);
    auto namesAt = [&](Vec2 point) {
        std::vector<std::string> names;
        for (BoxCollider2D* collider : scene.OverlapPoint(point))
            names.push_back(collider->GetNode().Name());
        return names;
    };

    EXPECT_EQ(namesAt({ 25, 0 }), (std::vector<std::string> { "Nearer", "Stock", "Carried", "Sliding" }));
    EXPECT_EQ(namesAt({ 75, 0 }), (std::vector<std::string> { "Nearer", "Carried", "Sliding" }));
    EXPECT_EQ(sliding->GetComponent<BoxCollider2D>()->ExposedPoint(), std::nullopt);
    scene.MoveLocal(*Card("Lone", { 400, 400, 0 }), { 0, 0, 0 }, 1.0);
    EXPECT_EQ(namesAt({ 400, 400 }), (std::vector<std::string> { "Lone" }));

    scene.Tweens().Cancel(*carrier);
    EXPECT_EQ(namesAt({ 75, 0 }), (std::vector<std::string> { "Carried", "Nearer", "Sliding" }));
}

TEST_F(ScenePhysicsTest, ColliderRectangleUsesItsSizeAndOffsetTimesWorldScale)
{
    Node* node = scene.CreateNode("Range");
    node->SetLocalPosition({ 100, 100, 0 });
    node->SetLocalScale({ 2, 2, 1 });
    // Far larger than the collider, so the two misses below would be hits if the node's size were
    // used.
    node->SetSize({ 1000, 1000 });
    auto* collider = node->AddComponent<BoxCollider2D>();
    collider->SetSize({ 50, 20 });
    collider->SetOffset({ 10, 0 });

    // The centre is at x = 100 + 10 * 2 = 120 and the half extents are 50 and 20, so the rectangle
    // runs from 70 to 170 in x and from 80 to 120 in y.
    EXPECT_TRUE(collider->Contains({ 100 + 20 + 49, 100 + 19 }));
    EXPECT_FALSE(collider->Contains({ 100 + 20 + 51, 100 }));
    EXPECT_FALSE(collider->Contains({ 100, 100 + 21 }));
    EXPECT_EQ(scene.OverlapPoint({ 100 + 20 + 49, 100 }).size(), 1u);
}

// Where a finger would take hold of a card that others lie over: the
// centre when it shows, else the nearest point that does.
TEST_F(ScenePhysicsTest, ExposedPointIsTheNearestPointToTheCentreWhereTheColliderIsOnTop)
{
    auto card = [&](const std::string& name, Vec3 at) { return Card(name, at)->GetComponent<BoxCollider2D>(); };
    BoxCollider2D* under = card("Under", { 0, 0, 0 });
    EXPECT_EQ(under->ExposedPoint(), (Vec2 { 0, 0 }));
    card("Beside", { 60, 0, -1 }); // covers x from -10 on
    EXPECT_EQ(under->ExposedPoint(), (Vec2 { -20, 0 }));
    card("Below", { 0, -60, -1 })->SetSize({ 300, 200 }); // and everything below y = 40
    EXPECT_EQ(under->ExposedPoint(), (Vec2 { -20, 50 }));
    card("Whole", { 0, 0, -3 })->SetSize({ 300, 300 });
    EXPECT_EQ(under->ExposedPoint(), std::nullopt);
}

} // namespace
} // namespace engine::testing_support
