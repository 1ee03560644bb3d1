/*
 * Builds a label from a small template with a Text and a Version component and checks that, after
 * one frame, its text is "Ver." followed by the run's configured version.
 */
#include "ShellWorld.h"
#include "engine/core/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionTest, LabelShowsTheVersionAfterVer)
{
    ShellWorld world;
    world.WriteFile("Prefabs/VersionLabel.json",
        R"({"name": "VersionLabel", "components": [{"type": "Text"}, {"type": "Version"}]})");
    engine::HeadlessOptions options;
    options.version = "1.0.3";
    engine::HeadlessRun& run = world.Start(options);
    engine::Node* label = run.GetScene().Instantiate("Prefabs/VersionLabel");
    run.Frames(1);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Ver.1.0.3");
}

} // namespace
