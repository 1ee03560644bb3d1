/*
 * Runs the game headless to check how an advert is prepared, shown over the game, counted down and
 * closed. Start comes first: it builds the scene, runs one frame so that the load request is out,
 * and keeps the InterstitialScene as the hook. A test then lets time pass, asks MainManager to
 * play, and reads the outcome from the hook's flags and log, the overlay's nodes or the console.
 * The fit test repeats this on several screen shapes, and later tests cover an unprepared, absent
 * or failing network.
 */
#include "Ads/InterstitialScene.h"
#include "Ads/ReelbreakInterstitial.h"
#include "MainManager.h"
#include "ShellWorld.h"
#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "engine/core/UiLayer.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* OVERLAY = "ReelbreakInterstitial/Overlay";
constexpr const char* CLOSE_BUTTON = "ReelbreakInterstitial/Overlay/CloseButton";

class InterstitialSceneTest : public ::testing::Test {
protected:
    // Options must be complete before this call, because the scene is built and its first frame
    // run here. Network and Find need the run it creates.
    engine::HeadlessRun& Start(engine::HeadlessOptions options = {})
    {
        engine::HeadlessRun& run = world.Start(std::move(options));
        run.Frames(1); // start-up and the controller's Init step: the first load request
        hook = run.GetScene().FindFirst<InterstitialScene>();
        return run;
    }
    ReelbreakInterstitial* Network() { return world.Run().GetScene().FindFirst<ReelbreakInterstitial>(); }
    engine::Node* Find(const char* path) { return world.Run().GetScene().Root().Find(path); }
    void ExpectOnlyGameConsoleLines()
    {
        // With position 0, rfind can match only at the very start of the line, so this is a prefix
        // test on each line printed so far.
        for (const std::string& line : world.Run().System().Console())
            EXPECT_EQ(line.rfind("#####", 0), 0u) << line;
    }

    // A button of the game's own on a layer of its own, centred on the
    // screen, that counts its clicks in `gameClicks`.
    void PutAGameButtonBeneath(engine::Vec2 size)
    {
        engine::Scene& scene = world.Run().GetScene();
        engine::Node* layer = scene.CreateNode("GameButtonLayer");
        layer->AddComponent<engine::UiLayer>();
        engine::Node* button = scene.CreateNode("GameButton", layer);
        button->SetSize(size);
        button->AddComponent<engine::Image>()->SetPicture("Textures/UI/Button");
        button->AddComponent<engine::Button>()->AddClickHandler([this] { ++gameClicks; });
    }

    ShellWorld world;
    InterstitialScene* hook = nullptr;
    int gameClicks = 0;
};

TEST_F(InterstitialSceneTest, PreparesPlaysAndClosesTheHouseAdvert)
{
    engine::HeadlessRun& run = Start();
    ASSERT_NE(hook, nullptr);
    ASSERT_EQ(hook->interstitialUtility, Network());
    EXPECT_FALSE(hook->isLoaded);

    // Preparation takes about a second, so 1.1 seconds passes its end with a small margin; the
    // log's clock has gone from 12:00:00 to 12:00:01.
    run.Seconds(1.1);
    EXPECT_TRUE(hook->isLoaded);
    EXPECT_EQ(hook->logText, "<size=18>12:00:01: vellix-house-1: 準備完了 自動モード</size>\n");

    MainManager::Instance()->PlayMovieAd();
    EXPECT_TRUE(hook->isPlaying);
    EXPECT_FALSE(hook->isFinished);
    engine::Node* overlay = Find(OVERLAY);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetComponent<engine::UiLayer>()->SortOrder(), ReelbreakInterstitial::OVERLAY_SORT_ORDER);
    EXPECT_EQ(Find("ReelbreakInterstitial/Overlay/Advert")->GetComponent<engine::Image>()->PicturePath(),
        "Textures/Ads/HouseAd");
    EXPECT_EQ(Find(CLOSE_BUTTON)->GetComponent<engine::Image>()->PicturePath(), "Textures/UI/ButtonSmall");

    // Locked during the countdown, which the button shows.
    EXPECT_FALSE(Find(CLOSE_BUTTON)->GetComponent<engine::Button>()->Interactable());
    EXPECT_LT(Find(CLOSE_BUTTON)->GetComponent<engine::Image>()->GetColor().a, 1.0f);
    EXPECT_EQ(Find("ReelbreakInterstitial/Overlay/CloseButton/Label")->GetComponent<engine::Text>()->GetText(), "3");
    run.Click(CLOSE_BUTTON);
    EXPECT_NE(Find(OVERLAY), nullptr);
    EXPECT_FALSE(hook->isFinished);

    run.Seconds(3.2); // three one-second steps from the start of the advert
    EXPECT_TRUE(hook->isFinished);
    EXPECT_TRUE(Find(CLOSE_BUTTON)->GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(Find(CLOSE_BUTTON)->GetComponent<engine::Image>()->GetColor(), engine::Color {});
    // The end of the countdown has already set the flag. It is cleared so that the check after the
    // click shows closing sets it again.
    hook->isFinished = false;
    ASSERT_TRUE(run.Click(CLOSE_BUTTON));
    run.Frames(1);
    EXPECT_EQ(Find(OVERLAY), nullptr);
    EXPECT_TRUE(hook->isFinished);
    // The newest entry, after "<size=18>" and the clock time.
    EXPECT_EQ(hook->logText.find(": vellix-house-1: 広告終了(reelbreak-house)</size>\n"), 17u) << hook->logText;

    // Automatic mode: the next advert is on its way.
    EXPECT_FALSE(Network()->IsPrepared());
    run.Seconds(1.1);
    EXPECT_TRUE(Network()->IsPrepared());
    ExpectOnlyGameConsoleLines();
}

TEST_F(InterstitialSceneTest, TheAdvertTakesEveryPressOfTheGameBeneath)
{
    engine::HeadlessRun& run = Start();
    PutAGameButtonBeneath({ 400.0f, 400.0f });
    // A tap before the advert proves that the button is hit and counts; without it, an unchanged
    // count later would prove nothing.
    run.Tap({ 0.0f, 0.0f });
    ASSERT_EQ(gameClicks, 1);

    run.Seconds(1.1);
    MainManager::Instance()->PlayMovieAd();
    run.Tap({ 0.0f, 0.0f });
    EXPECT_EQ(gameClicks, 1);
}

// On a screen of another shape than the advert's the advert is fitted in
// whole, never cut, in the middle of the screen, and its backdrop fills the
// rest: a tall phone gets bars of it above and below, a wide screen at the
// sides. A press on a bar is the advert's too.
struct AdvertScreen {
    const char* name;
    int width;
    int height;
    engine::Vec2 backdrop; // the camera's view, in world units
};
void PrintTo(const AdvertScreen& screen, std::ostream* out) { *out << screen.name; }

class InterstitialFitTest : public InterstitialSceneTest, public ::testing::WithParamInterface<AdvertScreen> { };

TEST_P(InterstitialFitTest, TheAdvertIsFittedWholeOnItsBackdrop)
{
    const AdvertScreen& screen = GetParam();
    engine::HeadlessOptions options;
    options.screenWidth = screen.width;
    options.screenHeight = screen.height;
    engine::HeadlessRun& run = Start(options);
    // Larger than the largest view of the cases, 1440 wide or about 2337 high, so a press let
    // through anywhere would raise gameClicks.
    PutAGameButtonBeneath({ 2000.0f, 4000.0f });
    run.Seconds(1.1);
    MainManager::Instance()->PlayMovieAd();

    const engine::Node* advert = Find("ReelbreakInterstitial/Overlay/Advert");
    const engine::Node* backdrop = Find("ReelbreakInterstitial/Overlay/Backdrop");
    ASSERT_NE(advert, nullptr);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(advert->Size(), (engine::Vec2 { 1080.0f, 1920.0f }));
    EXPECT_EQ(advert->LocalPosition(), (engine::Vec3 { 0.0f, 0.0f, 0.0f }));
    EXPECT_NEAR(backdrop->Size().x, screen.backdrop.x, 0.5f);
    EXPECT_NEAR(backdrop->Size().y, screen.backdrop.y, 0.5f);
    EXPECT_EQ(backdrop->GetComponent<engine::Image>()->PicturePath(), ReelbreakInterstitial::HOUSE_AD_BACKDROP_PICTURE);
    EXPECT_EQ(backdrop->Parent()->Child(0), backdrop); // drawn beneath the advert

    run.Tap({ screen.backdrop.x / 2.0f - 5.0f, screen.backdrop.y / 2.0f - 300.0f }); // on a bar, if any
    // On the tall phone this is about (-535, -1163.6), beyond the advert's edge at -960; on the
    // wide tablet it is (-715, -955), beyond the side edge at -540. Both are on a bar.
    run.Tap({ -screen.backdrop.x / 2.0f + 5.0f, -screen.backdrop.y / 2.0f + 5.0f });
    EXPECT_EQ(gameClicks, 0);
}

// 390 by 844 is narrower in shape than the advert, so the view keeps the width 1080 and grows in
// height to about 2337, giving two bars of some 209. 1536 by 2048 is wider, so the height stays
// 1920 and the width becomes 1920 * 0.75 = 1440, giving two bars of 180.
INSTANTIATE_TEST_SUITE_P(Screens, InterstitialFitTest,
    ::testing::Values(AdvertScreen { "DesignShape", 1080, 1920, { 1080.0f, 1920.0f } },
        AdvertScreen { "TallPhone", 390, 844, { 1080.0f, 1080.0f * 844.0f / 390.0f } },
        AdvertScreen { "WideTablet", 1536, 2048, { 1440.0f, 1920.0f } }),
    [](const auto& info) { return info.param.name; });

TEST_F(InterstitialSceneTest, PlayWithNothingPreparedChangesNoFlag)
{
    engine::HeadlessRun& run = Start();
    // Both flags start as true so that a refused play that cleared either one would be noticed.
    // Only one frame has run, far less than preparation needs.
    hook->isPlaying = true;
    hook->isFinished = true;
    MainManager::Instance()->PlayMovieAd();
    EXPECT_TRUE(hook->isPlaying);
    EXPECT_TRUE(hook->isFinished);
    EXPECT_EQ(Find(OVERLAY), nullptr);
    ASSERT_FALSE(run.System().Console().empty());
    EXPECT_NE(run.System().Console().back().find("isPrepared: false"), std::string::npos);
    EXPECT_TRUE(hook->logText.empty());
}

TEST_F(InterstitialSceneTest, WithoutTheNetworkNodeTheHookStaysInert)
{
    engine::HeadlessOptions options;
    options.omitNodes = { std::string(ReelbreakInterstitial::kTypeName) };
    engine::HeadlessRun& run = Start(options);
    ASSERT_NE(hook, nullptr);
    // Longer than a preparation takes, as the 4 seconds below are longer than the countdown, so
    // the flags stay false for lack of a network and not of time.
    run.Seconds(2.0);
    MainManager::Instance()->PlayMovieAd();
    run.Seconds(4.0);

    EXPECT_EQ(hook->interstitialUtility, nullptr);
    EXPECT_FALSE(hook->isLoaded || hook->isntReady || hook->isPlaying || hook->isFinished);
    EXPECT_TRUE(hook->logText.empty());
    EXPECT_TRUE(run.System().Console().empty());
}

TEST_F(InterstitialSceneTest, AMissingAdvertReportsAFailedPreparation)
{
    // Must come before Start, whose first frame already sends the load request.
    world.Remove("Textures/Ads/HouseAd.png");
    engine::HeadlessRun& run = Start();
    run.Seconds(1.1);
    EXPECT_TRUE(hook->isntReady);
    EXPECT_FALSE(hook->isLoaded);
    EXPECT_EQ(hook->logText, "<size=18>12:00:01: vellix-house-1: 準備失敗</size>\n");
    EXPECT_NE(run.System().Console().back().find("errorCode: 1"), std::string::npos);
    ExpectOnlyGameConsoleLines();
}

// The newest entry comes first, each in its size markup with the local time.
TEST_F(InterstitialSceneTest, LogPutsTheNewestEntryFirst)
{
    engine::HeadlessOptions options; // the network's own advert stays out of the way
    // The test lasts 2 + 61 = 63 seconds, far below 1000, so no entry of the network's own gets
    // between the three made by calling its callbacks directly.
    options.sceneOverrides = R"({"ReelbreakInterstitial": {"ReelbreakInterstitial": {"prepareSeconds": 1000.0}}})";
    engine::HeadlessRun& run = Start(options);
    ReelbreakInterstitial* network = Network();
    network->onPrepareSuccess("A", true);
    run.Seconds(2.0);
    network->onStartPlaying("B", "net");
    run.Seconds(61.0);
    network->onCloseAd("C", "net");
    EXPECT_EQ(hook->logText,
        "<size=18>12:01:03: C: 広告終了(net)</size>\n"
        "<size=18>12:00:02: B: 再生開始(net)</size>\n"
        "<size=18>12:00:00: A: 準備完了 手動モード</size>\n");
}

} // namespace
