/*
 * Exercises the scene tree: moving nodes between parents, finding them by path, destroying,
 * cloning and switching them off. Each test builds its own small tree in the fixture's scene and
 * reads the result back through the nodes. Reparenting is judged by the world placement before and
 * after, and destruction by running frames, because a destroyed node goes away only when its frame
 * is over.
 */
#include "engine/core/Node.h"

#include "SceneFixture.h"
#include "engine/core/Image.h"

#include <cmath>

namespace engine::testing_support {
namespace {

// Rotated and scaled placements can't be expected to come back exact in floats, so they are
// compared within this margin.
constexpr float EPSILON = 1e-3f;

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, EPSILON);
    EXPECT_NEAR(actual.y, expected.y, EPSILON);
    EXPECT_NEAR(actual.z, expected.z, EPSILON);
}

struct Placement {
    Vec3 position;
    float rotation;
    Vec3 scale;
};

void Place(Node& node, const Placement& placement)
{
    node.SetLocalPosition(placement.position);
    node.SetLocalRotation(placement.rotation);
    node.SetLocalScale(placement.scale);
}

struct ReparentCase {
    const char* what;
    Placement from;
    Placement to;
    Placement card;
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const ReparentCase& c, std::ostream* out) { *out << c.what; }

class NodeReparentTest : public SceneTest, public ::testing::WithParamInterface<ReparentCase> { };

TEST_P(NodeReparentTest, KeepsWorldPlacementAndBecomesLastChild)
{
    const ReparentCase& c = GetParam();
    Node* from = scene.CreateNode("From");
    Node* to = scene.CreateNode("To");
    // Gives the target a child beforehand, so that landing last can be told from landing first.
    scene.CreateNode("Earlier", to);
    Node* card = scene.CreateNode("Card", from);
    Place(*from, c.from);
    Place(*to, c.to);
    Place(*card, c.card);
    // Read before the move: the card must still show these values after it, whatever the
    // placements of the two parents.
    Vec3 world = card->WorldPosition();
    float rotation = card->WorldRotation();
    Vec3 scale = card->WorldScale();

    card->SetParent(to);

    EXPECT_EQ(card->Parent(), to);
    EXPECT_EQ(to->Child(to->ChildCount() - 1), card);
    EXPECT_EQ(from->ChildCount(), 0u);
    ExpectNear(card->WorldPosition(), world);
    EXPECT_NEAR(card->WorldRotation(), rotation, EPSILON);
    ExpectNear(card->WorldScale(), scale);
}

// In "plain offsets" the card stands at (100 + 10, 200 - 20, -5) = (110, 180, -5) in the world;
// under the target at (-300, 50, 0) its local position has to become (410, 130, -5) for that to
// hold. The other cases add rotation, uneven scale and a negative scale, where subtracting
// positions is not enough.
INSTANTIATE_TEST_SUITE_P(Cases, NodeReparentTest,
    ::testing::Values(ReparentCase { "plain offsets", { { 100, 200, 0 }, 0, { 1, 1, 1 } },
                          { { -300, 50, 0 }, 0, { 1, 1, 1 } }, { { 10, -20, -5 }, 0, { 1, 1, 1 } } },
        ReparentCase { "rotated target", { { 0, 0, 0 }, 0, { 1, 1, 1 } }, { { 200, 100, -2 }, 90, { 1, 1, 1 } },
            { { 50, 0, -1 }, 15, { 1, 1, 1 } } },
        ReparentCase { "scaled and rotated both", { { -40, 30, 1 }, 30, { 2, 0.5f, 1 } },
            { { 500, -700, 3 }, -45, { 0.5f, 2, 1 } }, { { 60, 80, -3 }, 10, { 1, 1, 1 } } },
        ReparentCase { "mirrored target", { { 0, 0, 0 }, 0, { 1, 1, 1 } }, { { 10, 10, 0 }, 180, { -1, 1, 1 } },
            { { 5, 7, 0 }, 0, { 1.5f, 1.5f, 1 } } }),
    [](const auto& info) {
        // GoogleTest allows no spaces in a test name, so "plain offsets" becomes "plainoffsets".
        // Two cases must still differ once the spaces are gone.
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

using NodeTest = SceneTest;

TEST_F(NodeTest, SetParentNullMovesToTheRootAndRefusesOwnDescendant)
{
    Node* table = scene.CreateNode("Table");
    table->SetLocalPosition({ 100, 100, 0 });
    Node* card = scene.CreateNode("Card", table);
    card->SetLocalPosition({ 5, 5, 0 });

    // A null parent means the scene's root, not a node outside the tree. The world position is
    // kept, so the local one becomes 100 + 5 = 105 on both axes.
    card->SetParent(nullptr);
    EXPECT_EQ(card->Parent(), &scene.Root());
    ExpectNear(card->LocalPosition(), { 105, 105, 0 });

    card->SetParent(table);
    // The call is refused without an exception, and both nodes keep the parents they had.
    table->SetParent(card); // would make a loop
    EXPECT_EQ(table->Parent(), &scene.Root());
    EXPECT_EQ(card->Parent(), table);
}

TEST_F(NodeTest, DetachChildrenMovesThemToTheRootAtOnceKeepingWorldPositions)
{
    Node* pile = scene.CreateNode("Pile");
    pile->SetLocalPosition({ 0, 300, 0 });
    pile->SetLocalScale({ 2, 2, 1 });
    Node* a = scene.CreateNode("A", pile);
    Node* b = scene.CreateNode("B", pile);
    a->SetLocalPosition({ 10, 0, 0 });
    b->SetLocalPosition({ 0, 10, 0 });

    pile->DetachChildren();

    EXPECT_EQ(pile->ChildCount(), 0u);
    EXPECT_EQ(a->Parent(), &scene.Root());
    // The pile's scale of 2 applies to the offsets too: 10 * 2 + 0 = 20 across for A, and 10 * 2 +
    // 300 = 320 up for B. The scale itself passes to the children, as they no longer inherit it.
    ExpectNear(a->WorldPosition(), { 20, 300, 0 });
    ExpectNear(b->WorldPosition(), { 0, 320, 0 });
    ExpectNear(a->WorldScale(), { 2, 2, 1 });
}

TEST_F(NodeTest, FindsBySlashPathAndNamesItsOwnPath)
{
    Node* scenery = scene.CreateNode("Scene");
    Node* game = scene.CreateNode("Game", scenery);
    Node* table = scene.CreateNode("Table", game);

    EXPECT_EQ(scene.Root().Find("Scene/Game/Table"), table);
    EXPECT_EQ(scenery->Find("Game/Table"), table);
    EXPECT_EQ(table->Find(""), table);
    EXPECT_EQ(scenery->Find("Game/Chair"), nullptr);
    // Find starts at the node's own children and does not look deeper for a bare name; Table is a
    // grandchild here. FindByName on the scene does reach it.
    EXPECT_EQ(scenery->Find("Table"), nullptr);
    // The root's name is not part of the path, so the result can be handed back to Root().Find.
    EXPECT_EQ(table->Path(), "Scene/Game/Table");
    EXPECT_EQ(scene.FindByName("Table"), table);
    EXPECT_EQ(table->SiblingIndex(), 0u);
}

TEST_F(NodeTest, DestroyedNodeReadsAliveUntilTheEndOfTheFrameAndItsRoutinesStop)
{
    Probe& doomed = AddProbe("Doomed");
    Node* child = scene.CreateNode("Child", &doomed.GetNode());
    NodeHandle handle = &doomed.GetNode();
    NodeHandle childHandle = child;
    int steps = 0;
    // The lambda captures nothing and takes the counter as a parameter: a coroutine copies its
    // parameters into its own frame, while captures would live in the lambda object, which is gone
    // after this statement.
    doomed.StartRoutine([](int* steps) -> Routine {
        for (;;) {
            ++*steps;
            co_await WaitFrame {};
        }
    }(&steps));
    Frame();
    // One step is taken when the routine starts and one when the frame resumes it.
    EXPECT_EQ(steps, 2);

    bool aliveInFrame = false;
    Probe& killer = AddProbe("Killer");
    killer.onFrame = [&](Probe&) {
        // The killer runs again in the last frame, when the handle is already empty and must not
        // be followed.
        if (!handle)
            return;
        handle->Destroy();
        aliveInFrame = handle.IsAlive() && handle->IsDestroyPending();
    };
    Frame();
    EXPECT_TRUE(aliveInFrame);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(childHandle.IsAlive());
    EXPECT_EQ(scene.Routines().Count(), 0u);
    // Taken after the frame of the destruction, since the routine may still have had its turn
    // within it.
    int stepsAtDestroy = steps;
    Frame();
    EXPECT_EQ(steps, stepsAtDestroy);
}

TEST_F(NodeTest, CloneCopiesTheSubtreeWithFieldsAndPointsInnerReferencesIntoTheCopy)
{
    Node* row = scene.CreateNode("Row");
    Node* outside = scene.CreateNode("Outside");
    Probe& original = AddProbe("Label", row);
    Node* label = &original.GetNode();
    label->SetLocalPosition({ -100, 590, -1 });
    label->SetSize({ 300, 80 });
    Node* text = scene.CreateNode("Text", label);
    text->AddComponent<Image>()->SetPicture("Textures/row");
    original.count = 7;
    original.label = "plays";
    original.mood = Probe::Mood::Eager;
    original.goTarget = text;
    original.goList = { outside, text };
    // Drops the entries made by the original, so that the check below sees just what Clone caused.
    log.clear();

    Node* copy = label->Clone();

    ASSERT_NE(copy, label);
    EXPECT_EQ(log, (Log { "Label.create" })); // inside the call
    EXPECT_EQ(copy->Parent(), row);
    EXPECT_EQ(row->Child(row->ChildCount() - 1), copy);
    EXPECT_EQ(copy->Name(), "Label");
    ExpectNear(copy->LocalPosition(), { -100, 590, -1 });
    EXPECT_EQ(copy->Size(), (Vec2 { 300, 80 }));
    auto* copied = copy->GetComponent<Probe>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, &original);
    EXPECT_EQ(copied->count, 7);
    EXPECT_EQ(copied->label, "plays");
    EXPECT_EQ(copied->mood, Probe::Mood::Eager);
    Node* copiedText = copy->FindChild("Text");
    ASSERT_NE(copiedText, nullptr);
    ASSERT_NE(copiedText, text);
    EXPECT_EQ(copiedText->GetComponent<Image>()->PicturePath(), "Textures/row");
    // The target lies inside the cloned subtree, so the copy refers to its own Text. In the list,
    // Outside lies beyond the subtree and stays shared, while the entry for Text is redirected.
    EXPECT_EQ(copied->goTarget.Get(), copiedText);
    EXPECT_EQ(copied->goList[0].Get(), outside);
    EXPECT_EQ(copied->goList[1].Get(), copiedText);
    EXPECT_EQ(original.goTarget.Get(), text);
}

TEST_F(NodeTest, ActiveInHierarchyFollowsEveryAncestor)
{
    Node* panel = scene.CreateNode("Panel");
    Node* button = scene.CreateNode("Button", panel);
    panel->SetActive(false);
    // Switching off an ancestor leaves the node's own flag alone, which is why switching the panel
    // on again is enough to bring the button back.
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_FALSE(button->ActiveInHierarchy());
    panel->SetActive(true);
    EXPECT_TRUE(button->ActiveInHierarchy());
}

} // namespace
} // namespace engine::testing_support
