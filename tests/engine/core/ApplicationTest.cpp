#include "engine/core/Application.h"

#include "SceneFixture.h"
#include "engine/core/TemplateError.h"
#include "engine/headless/HeadlessClock.h"
#include "engine/headless/NullRenderer.h"
#include "engine/headless/ScriptedInput.h"

namespace engine::testing_support {
namespace {

// An application on the headless pieces, with the fixture's resource
// tree and registry.
class ApplicationTest : public SceneTest {
protected:
    std::unique_ptr<Application> Make(ApplicationOptions options = {})
    {
        return std::make_unique<Application>(
            Platform { clock, input, renderer, audio, system, store, files }, registry, std::move(options));
    }

    HeadlessClock clock;
    ScriptedInput input { 1080, 1920 };
    NullRenderer renderer;
};

TEST_F(ApplicationTest, StartsTheFirstSceneRunsFramesAndStopsWhenTheGameQuits)
{
    WriteResource(
        "Scenes/Main.json", R"({"nodes": [{"name": "Main", "components": [{"type": "Probe"}]}, {"name": "Sdk"}]})");
    int resets = 0;
    registry.AddStaticReset([&] { ++resets; });
    ApplicationOptions options;
    options.omitNodes = { "Sdk" };
    options.screenWidth = 720;
    options.screenHeight = 1280;
    auto app = Make(options);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Scene::Current(), &app->GetScene());
    EXPECT_EQ(app->GetScene().MainCamera().ScreenWidth(), 720.0f);

    app->Start();
    EXPECT_EQ(log, (Log { "Main.create" }));
    EXPECT_EQ(app->GetScene().FindByName("Sdk"), nullptr);
    EXPECT_TRUE(app->RunFrame());
    EXPECT_EQ(log, (Log { "Main.create", "Main.start", "Main.frame" }));
    EXPECT_EQ(app->FrameCount(), 1u);
    EXPECT_DOUBLE_EQ(app->GetScene().Time(), HeadlessClock::kFrameSeconds);
    EXPECT_EQ(renderer.Presented(), 1u);

    app->GetScene().Quit();
    EXPECT_FALSE(app->RunFrame());
    app.reset();
    EXPECT_EQ(Scene::Current(), nullptr);
}

// A clock that tells each frame's stillness and sleeps as long as it is told.
class SleepyClock : public FrameClock {
public:
    double Advance() override { return frame; }
    double Pace(int, Stillness stillness) override
    {
        seen.push_back(stillness);
        return stillness == Stillness::Still ? sleep : 0.0;
    }
    std::vector<Stillness> seen;
    double frame = HeadlessClock::kFrameSeconds;
    double sleep = 0.0;
};

// Input that comes with no event behind it, as the self-play bot's.
class BotInput : public ScriptedInput {
public:
    using ScriptedInput::ScriptedInput;
    bool NeedsEveryFrame() const override { return true; }
};

// The clock hears whether the frame left the scene still, and the time it
// slept on it passes as game time.
TEST_F(ApplicationTest, AStillSceneMaySleepAndItsTimeStillPasses)
{
    WriteResource("Scenes/Main.json", R"({"nodes": [{"name": "Main"}]})");
    SleepyClock sleepy;
    sleepy.sleep = 5.0;
    ApplicationOptions options;
    Application app(Platform { sleepy, input, renderer, audio, system, store, files }, registry, options);
    app.Start();
    app.RunFrame();
    EXPECT_EQ(sleepy.seen, std::vector<Stillness> { Stillness::Still });
    EXPECT_DOUBLE_EQ(app.GetScene().Time(), HeadlessClock::kFrameSeconds + 5.0);

    BotInput bot { 1080, 1920 };
    Application played(Platform { sleepy, bot, renderer, audio, system, store, files }, registry, options);
    played.Start();
    played.RunFrame();
    EXPECT_EQ(sleepy.seen.back(), Stillness::Moving);
}

// A stall adds a third of a second at most, however long it was; the time
// slept on a still scene passes whole all the same.
TEST_F(ApplicationTest, AFrameAddsAThirdOfASecondAtMost)
{
    WriteResource("Scenes/Main.json", R"({"nodes": [{"name": "Main"}]})");
    SleepyClock stalled;
    stalled.frame = 2.0;
    stalled.sleep = 5.0;
    ApplicationOptions options;
    Application app(Platform { stalled, input, renderer, audio, system, store, files }, registry, options);
    app.Start();
    app.RunFrame();
    EXPECT_DOUBLE_EQ(app.GetScene().Time(), Application::MAX_FRAME_SECONDS + 5.0);
    stalled.frame = 0.25;
    app.RunFrame();
    EXPECT_DOUBLE_EQ(app.GetScene().Time(), Application::MAX_FRAME_SECONDS + 5.0 + 0.25 + 5.0);
}

TEST_F(ApplicationTest, MissingFirstSceneFailsAtStart)
{
    auto app = Make();
    EXPECT_THROW(app->Start(), TemplateError);
}

} // namespace
} // namespace engine::testing_support
