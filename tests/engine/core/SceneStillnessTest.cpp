#include "SceneFixture.h"
#include "engine/core/Animation.h"

#include <functional>
#include <string>

namespace engine::testing_support {
namespace {

Routine WaitASecond() { co_await WaitSeconds { 1.0 }; }

// A scene with one probe, set up by the case, then one frame with the case's
// input: is the scene still after it?
struct StillCase {
    const char* name;
    std::function<void(Scene&, Probe&)> setUp;
    InputState input;
    bool still;
};

InputState Touch(bool InputState::*what)
{
    InputState input;
    input.*what = true;
    return input;
}

InputState Keyed()
{
    InputState input;
    input.keys.push_back({ Key::Enter });
    return input;
}

void LoopingAnimation(Scene&, Probe& probe) { probe.GetNode().AddComponent<Animation>()->SetWrapMode(WrapMode::Loop); }

class SceneStillness : public SceneTest, public testing::WithParamInterface<StillCase> { };

TEST_P(SceneStillness, OnlyWhenNothingRunsNorWaitsNorIsTouched)
{
    Probe& probe = AddProbe("Probe");
    GetParam().setUp(scene, probe);
    Frame(GetParam().input);
    EXPECT_EQ(scene.IsStill(), GetParam().still);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneStillness,
    testing::Values(StillCase { "Empty", [](Scene&, Probe&) {}, {}, true },
        StillCase { "AStepThatReadsTheClockWaitsForAMoment",
            [](Scene&, Probe& probe) { probe.onFrame = [](Probe& p) { p.speed = float(p.GetScene().Time()); }; }, {},
            false },
        StillCase { "AStepThatOnlyCounts", [](Scene&, Probe& probe) { probe.onFrame = [](Probe& p) { ++p.count; }; },
            {}, true },
        StillCase { "AMovement",
            [](Scene& scene, Probe& probe) {
                scene.MoveLocal(probe.GetNode(), { 10, 0, 0 }, 1.0);
            },
            {}, false },
        StillCase {
            "ARoutineWaitingItsSeconds", [](Scene&, Probe& probe) { probe.StartRoutine(WaitASecond()); }, {}, false },
        StillCase { "ALoopingAnimation", LoopingAnimation, {}, false },
        StillCase { "AnAnimationOnAHiddenNode",
            [](Scene& scene, Probe& probe) {
                LoopingAnimation(scene, probe);
                probe.GetNode().SetActive(false);
            },
            {}, true },
        StillCase { "APlannedPressToCome",
            [](Scene&, Probe& probe) {
                probe.onFrame = [](Probe& p) { p.GetScene().PlannedPointer().Tap(PointerTarget::At({ 0, 0 })); };
            },
            {}, false },
        StillCase { "PointerHeld", [](Scene&, Probe&) {}, Touch(&InputState::pointerHeld), false },
        StillCase { "PointerWentDown", [](Scene&, Probe&) {}, Touch(&InputState::wentDown), false },
        StillCase { "PointerReleased", [](Scene&, Probe&) {}, Touch(&InputState::released), false },
        StillCase { "BackKey", [](Scene&, Probe&) {}, Touch(&InputState::backHeld), false },
        StillCase { "AKey", [](Scene&, Probe&) {}, Keyed(), false }),
    [](const testing::TestParamInfo<StillCase>& info) { return std::string(info.param.name); });

// What ran once is still once it is over: a movement that ended, a routine
// that finished, a one-time animation played through.
TEST_F(SceneTest, IsStillAgainOnceEverythingHasRunItsCourse)
{
    Probe& probe = AddProbe("Probe");
    scene.MoveLocal(probe.GetNode(), { 10, 0, 0 }, 0.5);
    probe.StartRoutine(WaitASecond());
    probe.GetNode().AddComponent<Animation>();
    for (int i = 0; i < 45; ++i)
        Frame();
    EXPECT_FALSE(scene.IsStill()); // the routine waits and the animation plays
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_TRUE(scene.IsStill());
}

// The clock moves on while the platform sleeps on a still scene, and a step
// sees the time that passed as it would have after as many frames.
TEST_F(SceneTest, StillTimePassesWithoutAFrame)
{
    Frame();
    scene.PassStillTime(12.5);
    EXPECT_EQ(scene.Frame(), 1u);
    EXPECT_DOUBLE_EQ(scene.Time(), 1.0 / 60.0 + 12.5);
}

// Held time passes neither in frames nor while the platform sleeps: a
// movement, a routine's wait and an animation stand where they were, frame
// steps still run and see the time the hold began with, and once time goes
// on everything carries on from there. Nothing can move meanwhile, so the
// scene is still unless it is touched.
TEST_F(SceneTest, HeldTimeStandsStillUntilItGoesOn)
{
    Probe& probe = AddProbe("Probe");
    probe.onFrame = [](Probe& p) { p.speed = float(p.GetScene().Time()); };
    scene.MoveLocal(probe.GetNode(), { 60, 0, 0 }, 1.0);
    probe.StartRoutine(WaitASecond());
    for (int i = 0; i < 30; ++i)
        Frame();
    const double held = scene.Time();
    const float x = probe.GetNode().LocalPosition().x;
    scene.HoldTime();
    for (int i = 0; i < 120; ++i)
        Frame();
    scene.PassStillTime(5.0);
    EXPECT_TRUE(scene.IsTimeHeld());
    EXPECT_EQ(scene.Time(), held);
    EXPECT_EQ(probe.speed, float(held));
    EXPECT_EQ(probe.GetNode().LocalPosition().x, x);
    EXPECT_EQ(scene.Routines().Count(), 1u);
    EXPECT_TRUE(scene.IsStill());
    Frame(Touch(&InputState::wentDown));
    EXPECT_FALSE(scene.IsStill());

    scene.ResumeTime();
    for (int i = 0; i < 29; ++i)
        Frame();
    EXPECT_EQ(scene.Routines().Count(), 1u); // a second of game time is not over yet
    EXPECT_LT(probe.GetNode().LocalPosition().x, 60.0f);
    for (int i = 0; i < 2; ++i)
        Frame();
    EXPECT_EQ(scene.Routines().Count(), 0u);
    EXPECT_EQ(probe.GetNode().LocalPosition().x, 60.0f);
}

} // namespace
} // namespace engine::testing_support
