#include "engine/core/TweenSystem.h"

#include "SceneFixture.h"
#include "engine/core/Node.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TweenSystemTest : public testing_support::SceneTest {
protected:
    Node& MakeNode(const std::string& name, Vec3 position)
    {
        Node* node = scene.CreateNode(name);
        node->SetLocalPosition(position);
        return *node;
    }

    TweenSystem tweens;
};

struct StepCase {
    const char* name;
    double duration;
    double now; // the movement starts at 2.0
    double eased; // share of the way covered
    bool finished;
    friend void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }
};

class TweenStepTest : public TweenSystemTest, public testing::WithParamInterface<StepCase> { };

TEST_P(TweenStepTest, EasesOutAndEndsExactlyOnTheTarget)
{
    const auto [name, duration, now, eased, finished] = GetParam();
    const Vec3 target { 100.0f, -40.0f, -2.0f };
    Node& card = MakeNode("s01", {});
    tweens.MoveLocal(card, target, duration, 2.0);
    tweens.Advance(now);
    if (finished)
        EXPECT_EQ(card.LocalPosition(), target);
    else
        ExpectNear(card.LocalPosition(), target * float(eased));
    EXPECT_EQ(tweens.IsMoving(card), !finished);
}

// Ease-out is 1 - (1 - p)^2 of progress p = (now - start) / duration.
INSTANTIATE_TEST_SUITE_P(Steps, TweenStepTest,
    testing::Values(StepCase { "at_start", 1.0, 2.0, 0.0, false }, StepCase { "half_time", 1.0, 2.5, 0.75, false },
        StepCase { "three_quarter_time", 1.0, 2.75, 0.9375, false },
        StepCase { "just_before_the_end", 1.0, 2.999, 0.999999, false }, StepCase { "at_the_end", 1.0, 3.0, 1.0, true },
        StepCase { "long_after", 1.0, 7.0, 1.0, true }, StepCase { "no_duration", 0.0, 2.0, 1.0, true },
        StepCase { "negative_duration", -1.0, 2.0, 1.0, true }));

TEST_F(TweenSystemTest, NewMovementReplacesTheRunningOne)
{
    Node& card = MakeNode("s01", {});
    tweens.MoveLocal(card, { 100.0f, 0.0f, 0.0f }, 1.0, 0.0);
    tweens.Advance(0.5);
    ExpectNear(card.LocalPosition(), { 75.0f, 0.0f, 0.0f });

    // The second movement starts where the first one had got to; the first
    // one's end (at 1.0, on 100) must not show.
    tweens.MoveLocal(card, { -100.0f, 0.0f, 0.0f }, 1.0, 0.5);
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.Advance(1.0);
    ExpectNear(card.LocalPosition(), { 75.0f - 175.0f * 0.75f, 0.0f, 0.0f });
    tweens.Advance(1.5);
    EXPECT_EQ(card.LocalPosition(), (Vec3 { -100.0f, 0.0f, 0.0f }));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenSystemTest, CancelLeavesTheNodeWhereItIsAndSparesOthers)
{
    Node& card = MakeNode("s01", {});
    Node& other = MakeNode("s02", {});
    tweens.MoveLocal(card, { 100.0f, 0.0f, 0.0f }, 1.0, 0.0);
    tweens.MoveLocal(other, { 100.0f, 0.0f, 0.0f }, 1.0, 0.0);
    tweens.Advance(0.5);
    tweens.Cancel(card);
    tweens.Advance(1.0);
    ExpectNear(card.LocalPosition(), { 75.0f, 0.0f, 0.0f });
    EXPECT_FALSE(tweens.IsMoving(card));
    EXPECT_EQ(other.LocalPosition(), (Vec3 { 100.0f, 0.0f, 0.0f }));
}

// A node marked for destruction still moves until the end of the frame; once
// it is gone its movement goes quietly.
TEST_F(TweenSystemTest, DestroyedNodeDropsItsMovement)
{
    Node& card = MakeNode("s01", {});
    tweens.MoveLocal(card, { 100.0f, 0.0f, 0.0f }, 1.0, 0.0);
    card.Destroy();
    tweens.Advance(0.5);
    EXPECT_EQ(tweens.Count(), 1u);
    Frame();
    tweens.Advance(0.75);
    EXPECT_EQ(tweens.Count(), 0u);
}

// A card is sent toward a pile's centre and re-parented onto the pile in the
// same frame: it starts where it was, goes in a straight line, and ends on
// the target relative to the pile (which is scaled, so the target is in the
// pile's units).
TEST_F(TweenSystemTest, MovementStartedBeforeReparentingEndsOnTheTargetInTheNewParent)
{
    Node& card = MakeNode("s01", { 100.0f, 0.0f, 0.0f });
    Node& pile = MakeNode("Drop0", { 300.0f, 200.0f, 0.0f });
    pile.SetLocalScale({ 2.0f, 2.0f, 1.0f });
    const Vec3 target { 10.0f, 0.0f, 0.0f };

    tweens.MoveLocal(card, target, 1.0, 0.0);
    card.SetParent(&pile);
    ASSERT_EQ(card.Parent(), &pile);

    tweens.Advance(0.0);
    ExpectNear(card.WorldPosition(), { 100.0f, 0.0f, 0.0f });
    tweens.Advance(0.5);
    ExpectNear(card.WorldPosition(), { 100.0f + 220.0f * 0.75f, 200.0f * 0.75f, 0.0f });
    tweens.Advance(1.0);
    EXPECT_EQ(card.LocalPosition(), target);
    ExpectNear(card.WorldPosition(), { 320.0f, 200.0f, 0.0f });
}

} // namespace
} // namespace engine
