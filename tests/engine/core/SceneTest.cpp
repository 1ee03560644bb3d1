/*
 * Checks the order in which a scene runs its frame: start-ups, frame steps, clicks, movements and
 * routines, and what inactive or newly made nodes get of it. Probes and handlers write into the
 * fixture's shared log, which the tests clear between phases and compare whole, so an extra or
 * misplaced step fails as surely as a missing one.
 */
#include "engine/core/Scene.h"

#include "SceneFixture.h"
#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/UiLayer.h"

namespace engine::testing_support {
namespace {

TEST_F(SceneTest, StartUpRunsOnceBeforeTheFirstFrameStepInCreationOrder)
{
    AddProbe("A");
    AddProbe("B");
    EXPECT_EQ(log, (Log { "A.create", "B.create" }));
    log.clear();

    Frame();
    // Both start-ups come before either frame step, so a step can count on the other probe having
    // started.
    EXPECT_EQ(log, (Log { "A.start", "B.start", "A.frame", "B.frame" }));
    log.clear();
    Frame();
    EXPECT_EQ(log, (Log { "A.frame", "B.frame" }));
}

TEST_F(SceneTest, BehaviourMadeDuringAFrameStepStartsUpInTheNextFrame)
{
    Probe& maker = AddProbe("Maker");
    maker.onFrame = [&](Probe& self) {
        // The step runs again in the next frame; without this check it would add another "Made"
        // each time.
        if (scene.FindByName("Made"))
            return;
        AddProbe("Made", &self.GetNode());
    };
    Frame();
    EXPECT_EQ(log, (Log { "Maker.create", "Maker.start", "Maker.frame", "Made.create" }));
    log.clear();
    Frame();
    // "Made.create" was logged at once, within the maker's step, but the start-up waits for this
    // frame and then goes ahead of the steps.
    EXPECT_EQ(log, (Log { "Made.start", "Maker.frame", "Made.frame" }));
}

TEST_F(SceneTest, InactiveNodeGetsNoFrameStepAndItsStartUpWaitsUntilActive)
{
    Node* panel = scene.CreateNode("Panel");
    panel->SetActive(false);
    AddProbe("Hidden", panel);
    log.clear();
    Frame();
    Frame();
    EXPECT_EQ(log, Log {});

    // The start-up missed while hidden is made up for now, before the first step, and not lost.
    panel->SetActive(true);
    Frame();
    EXPECT_EQ(log, (Log { "Hidden.start", "Hidden.frame" }));
    log.clear();
    panel->SetActive(false);
    Frame();
    EXPECT_EQ(log, Log {});
}

TEST_F(SceneTest, OneFrameRunsStepsThenClicksThenTweensThenRoutines)
{
    Node* layer = scene.CreateNode("UI");
    layer->AddComponent<UiLayer>();
    Node* buttonNode = scene.CreateNode("Button", layer);
    buttonNode->SetSize({ 200, 100 });
    buttonNode->AddComponent<Image>();
    buttonNode->AddComponent<Button>()->AddClickHandler([&] { log.push_back("click"); });

    Probe& probe = AddProbe("Probe");
    Node* card = scene.CreateNode("Card");
    probe.onFrame = [&](Probe&) {
        // The step puts the card back to 0 and asks for a move of no duration, so the routine can
        // see 600 only if movements run after the steps and before the routines.
        card->SetLocalPosition({ 0, 0, 0 });
        scene.MoveLocal(*card, { 600, 0, 0 }, 0.0);
    };
    // The lambda captures nothing and takes pointers as parameters, which the coroutine frame
    // copies. Captures would live in the temporary lambda, gone before the routine resumes.
    probe.StartRoutine([](Log* log, Node* card) -> Routine {
        for (;;) {
            co_await WaitFrame {};
            log->push_back("routine sees x=" + std::to_string(int(card->LocalPosition().x)));
        }
    }(&log, card));
    // The press needs a frame of its own; the click comes with the release in the next one, the
    // frame being checked.
    Frame(PointerAt({ 0, 0 }, true));
    log.clear();

    Frame(PointerAt({ 0, 0 }, false, true));
    EXPECT_EQ(log, (Log { "Probe.frame", "click", "routine sees x=600" }));
}

TEST_F(SceneTest, FindsTheFirstComponentOfAClassInHierarchyOrder)
{
    Node* first = scene.CreateNode("First");
    Probe& inner = AddProbe("Inner", first);
    AddProbe("Second");
    // Inner lies a level deeper than Second, so a search that went level by level would return
    // Second instead.
    EXPECT_EQ(scene.FindFirst<Probe>(), &inner);
    EXPECT_EQ(scene.FindFirst<Button>(), nullptr);
}

} // namespace
} // namespace engine::testing_support
