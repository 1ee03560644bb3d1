/*
 * Follows one mark, copied from an inactive prototype, as it is put on a node, moved to another,
 * taken off and lost with its node. The marker reuses its copy while that lives and makes a new
 * one from the prototype afterwards, so the prototype itself stays at home, inactive.
 */
#include "engine/core/NodeMarker.h"
#include "SceneFixture.h"

namespace engine::testing_support {
namespace {

using NodeMarkerTest = SceneTest;

TEST_F(NodeMarkerTest, TheMarkRidesOnItsNodeAndAFreshCopyReplacesOneDestroyedWithIt)
{
    Node* home = scene.CreateNode("Home");
    Node* prototype = scene.CreateNode("Mark", home);
    prototype->SetActive(false);
    scene.CreateNode("Piece", prototype);
    Node* card = scene.CreateNode("Card");
    card->SetLocalPosition({ 100, 200, 3 });
    Node* other = scene.CreateNode("Other");
    NodeMarker marker;
    marker.SetPrototype(prototype);

    // The offset is local to the card: its z of 3 plus -0.5 gives the 2.5 expected below.
    Node* mark = marker.Mark(*card, { 0, 0, -0.5f });
    ASSERT_NE(mark, nullptr);
    EXPECT_NE(mark, prototype);
    EXPECT_EQ(mark->Parent(), card);
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_NE(mark->FindChild("Piece"), nullptr);
    EXPECT_EQ(mark->WorldPosition(), (Vec3 { 100, 200, 2.5f }));
    EXPECT_EQ(marker.Marked(), card);
    EXPECT_FALSE(prototype->ActiveSelf());

    card->SetLocalPosition({ -50, 0, 0 }); // moves with its node
    EXPECT_EQ(mark->WorldPosition(), (Vec3 { -50, 0, -0.5f }));
    EXPECT_EQ(marker.Mark(*other), mark); // the same mark goes over
    EXPECT_EQ(mark->Parent(), other);

    marker.Unmark();
    EXPECT_EQ(mark->Parent(), home);
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(marker.Marked(), nullptr);

    marker.Mark(*card);
    // The mark is the card's child here and goes with it, but only once the frame is over, so
    // Frame() has to run before the children are counted.
    card->Destroy();
    Frame();
    EXPECT_EQ(home->ChildCount(), 1u); // only the prototype is left
    Node* fresh = marker.Mark(*other);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Parent(), other);
    EXPECT_NE(fresh->FindChild("Piece"), nullptr);
}

} // namespace
} // namespace engine::testing_support
