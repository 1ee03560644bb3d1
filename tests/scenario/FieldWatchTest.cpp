/*
 * Runs the demo scene headless and reads single fields through FieldWatch, by class name and field
 * name. The fixture builds a new scene for each test, and Inspected gives the inspector's own
 * answer from a full dump to compare with. The tests change values by running frames, moving a
 * node or calling a setter, then ask the same watch again.
 */
#include "FieldWatch.h"
#include "DemoCounter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/SceneJson.h"
#include "engine/headless/HeadlessRun.h"

#include <gtest/gtest.h>

#include <memory>

using nlohmann::json;

namespace {

// The demo scene of data/, on which the watch must always answer what the
// inspector itself prints, however the value changed.
class FieldWatchTest : public testing::Test {
protected:
    FieldWatchTest()
    {
        registry.Register<DemoCounter>();
        engine::HeadlessOptions options;
        options.resourceRoot = VELLIX_SOURCE_DIR "/tests/scenario/data";
        run = std::make_unique<engine::HeadlessRun>(registry, options);
    }

    json Inspected(const std::string& type, const std::string& field)
    {
        return engine::SceneJson::Components(run->GetScene())[type][field];
    }

    // Declared before run, so it is destroyed after the run that was built from it.
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::HeadlessRun> run;
};

TEST_F(FieldWatchTest, FollowsEveryChangeOfTheField)
{
    FieldWatch count("DemoCounter", "count");
    FieldWatch state("DemoCounter", "state");
    // The first pass reads before any frame has run, so count equals the loop index. Seven passes
    // take the state from counting to done, so both values are compared.
    for (int frame = 0; frame < 7; ++frame) {
        EXPECT_EQ(count.Value(run->GetScene()), json(frame));
        EXPECT_EQ(state.Value(run->GetScene()), Inspected("DemoCounter", "state"));
        run->Frames(1);
    }
    EXPECT_EQ(state.Value(run->GetScene()), json("done"));
}

TEST_F(FieldWatchTest, NodeReferenceFollowsItsNodeThroughTheTree)
{
    FieldWatch button("DemoCounter", "goButton");
    EXPECT_EQ(button.Value(run->GetScene()), json("Canvas/Button"));
    run->GetScene().Root().Find("Canvas/Button")->SetParent(run->GetScene().Root().Find("Canvas/Pad"));
    EXPECT_EQ(button.Value(run->GetScene()), json("Canvas/Pad/Button"));
    EXPECT_EQ(button.Value(run->GetScene()), Inspected("DemoCounter", "goButton"));
}

TEST_F(FieldWatchTest, ReadsHoldersThatAreNotComponentsAndAnswersNothingForAbsentClasses)
{
    run->Frames(1);
    FieldWatch camera("Camera", "orthographicSize");
    // The json library compares numbers by value, so the whole number 960 equals a floating-point
    // size.
    EXPECT_EQ(camera.Value(run->GetScene()), json(960));
    run->GetScene().MainCamera().SetOrthographicSize(480.0f);
    EXPECT_EQ(camera.Value(run->GetScene()), json(480));

    FieldWatch absent("GameManager", "state");
    EXPECT_EQ(absent.Value(run->GetScene()), std::nullopt);
}

TEST_F(FieldWatchTest, FieldTheClassDoesNotListIsAnError)
{
    // Building the watch on a misspelt field must succeed; only reading it throws. An absent class
    // answers nullopt instead.
    FieldWatch typo("DemoCounter", "cuont");
    EXPECT_THROW(typo.Value(run->GetScene()), FieldWatch::NoSuchField);
}

} // namespace
