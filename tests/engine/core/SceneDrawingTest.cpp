/*
 * Checks the draw list that a scene builds from its nodes: the order of the items, the geometry
 * and colour each one carries, and the offset an animation adds. The tests set up nodes on the
 * fixture's scene, run frames where time matters and read what BuildDrawList returns. Pictures are
 * named after their nodes, so an order can be compared as a plain list of strings.
 */
#include "SceneFixture.h"
#include "engine/core/Animation.h"
#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "engine/core/UiLayer.h"

namespace engine::testing_support {
namespace {

class SceneDrawingTest : public SceneTest {
protected:
    Node* Picture(const std::string& name, Vec3 at, Node* parent = nullptr)
    {
        Node* node = scene.CreateNode(name, parent);
        node->SetLocalPosition(at);
        node->SetSize({ 100, 50 });
        node->AddComponent<Image>()->SetPicture("Pictures/" + name);
        return node;
    }
    // Text items get the prefix "text ", so a caption cannot pass for a picture path in the
    // expected list.
    std::vector<std::string> Order()
    {
        std::vector<std::string> drawn;
        for (auto& item : scene.BuildDrawList().items)
            drawn.push_back(item.kind == DrawItem::Kind::Picture ? item.picture : "text " + item.text);
        return drawn;
    }
};

TEST_F(SceneDrawingTest, WorldByDepthThenHeldCardThenLayersBySortOrder)
{
    // Top is made before UI but sorts at 10, above UI's default, so creation order alone would
    // give the wrong result.
    Node* top = scene.CreateNode("Top");
    top->AddComponent<UiLayer>()->SetSortOrder(10);
    Picture("Overlay", { 0, 0, 0 }, top);
    Node* ui = scene.CreateNode("UI");
    ui->AddComponent<UiLayer>();
    Picture("Panel", { 0, 0, -50 }, ui); // depth does not matter in a layer
    Node* caption = scene.CreateNode("Caption", ui);
    caption->AddComponent<Text>()->SetText("Hello");
    scene.CreateNode("Empty", ui)->AddComponent<Text>();

    Node* table = scene.CreateNode("Table");
    Picture("Near", { 0, 0, -2 }, table);
    // Held shares z = 0 with the two ties, so by depth it would come before Near at -2; the flag
    // moves it behind Near, yet still ahead of the layers.
    Picture("Held", { 0, 0, 0 }, table)->SetDrawOnTop(true);
    Picture("Far", { 0, 0, 3 }, table);
    Picture("FirstTie", { 0, 0, 0 }, table);
    Picture("SecondTie", { 0, 0, 0 }, table);
    Picture("Hidden", { 0, 0, -9 }, table)->SetActive(false);

    // Larger z comes first: 3, 0, 0, -2, the tie going in hierarchy order. Hidden and the Text
    // without a string leave no item.
    EXPECT_EQ(Order(),
        (std::vector<std::string> { "Pictures/Far", "Pictures/FirstTie", "Pictures/SecondTie", "Pictures/Near",
            "Pictures/Held", "Pictures/Panel", "text Hello", "Pictures/Overlay" }));
}

TEST_F(SceneDrawingTest, ItemsCarryWorldGeometryAndAPressedButtonIsDarker)
{
    scene.MainCamera().SetPosition({ 0, 10, -10 });
    Node* parent = scene.CreateNode("Parent");
    parent->SetLocalPosition({ 100, 0, 0 });
    parent->SetLocalScale({ 2, 2, 1 });
    parent->SetLocalRotation(90);
    Node* child = Picture("Child", { 10, 0, 0 }, parent);
    child->GetComponent<Image>()->SetColor({ 1, 0.5f, 0.25f, 1 });
    auto* button = child->AddComponent<Button>();
    button->SetPressed(true);

    DrawList list = scene.BuildDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    // The child's (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20), then moved
    // by the parent's (100, 0).
    EXPECT_NEAR(item.center.x, 100, 1e-3);
    EXPECT_NEAR(item.center.y, 20, 1e-3);
    EXPECT_EQ(item.size, (Vec2 { 200, 100 }));
    EXPECT_EQ(item.rotation, 90.0f);
    // A press multiplies red, green and blue by 0.8 (0.5 becomes 0.4) and leaves alpha alone.
    EXPECT_NEAR(item.color.r, 0.8f, 1e-6);
    EXPECT_NEAR(item.color.g, 0.4f, 1e-6);
    EXPECT_NEAR(item.color.b, 0.2f, 1e-6);
    EXPECT_EQ(item.color.a, 1.0f);
    EXPECT_EQ(list.cameraHalfHeight, 960.0f);
    EXPECT_EQ(list.cameraPosition, (Vec3 { 0, 10, -10 }));
}

TEST_F(SceneDrawingTest, AnimationMovesTheDrawnItemOnlyAndPausesWhileInactive)
{
    Node* arrow = Picture("Arrow", { 0, 100, 0 });
    auto* animation = arrow->AddComponent<Animation>();
    animation->SetWrapMode(WrapMode::Loop);
    animation->Play("bob");
    for (int i = 0; i < 15; ++i) // a quarter of the 1 s period: the top
        Frame();
    EXPECT_EQ(arrow->LocalPosition(), (Vec3 { 0, 100, 0 }));
    // The bob's 12 units are added to the drawn centre only; the node itself stays at y = 100.
    EXPECT_NEAR(scene.BuildDrawList().items.at(0).center.y, 112, 1e-3);

    arrow->SetActive(false);
    for (int i = 0; i < 15; ++i)
        Frame();
    // Had the animation run on through the 15 hidden frames, it would now be half a period in and
    // no longer at its top.
    arrow->SetActive(true);
    EXPECT_NEAR(scene.BuildDrawList().items.at(0).center.y, 112, 1e-3);
}

} // namespace
} // namespace engine::testing_support
