/*
 * Exercises the application controller from start-up to sharing: the order of the long-lived
 * nodes, loading and saving of values, the switch between title and match, and the share address.
 * Most tests give the world a RecordingStore, which holds the stored integers and logs the keys of
 * each write batch, or options, before Start; the first frame then loads the values. Screens are
 * changed by writing the controller's state and running a frame.
 */
#include "MainManager.h"
#include "Language.h"
#include "ShellWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using Store = std::map<std::string, int32_t>;

std::vector<std::string> TopLevelNames(engine::HeadlessRun& run)
{
    std::vector<std::string> names;
    engine::Node& root = run.GetScene().Root();
    for (size_t i = 0; i < root.ChildCount(); ++i)
        names.push_back(root.Child(i)->Name());
    return names;
}

size_t CountTopLevel(engine::HeadlessRun& run, const std::string& name)
{
    const std::vector<std::string> names = TopLevelNames(run);
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

// Created, and so started, in this order: the sound channels exist before
// the controller's start-up sets their volumes.
TEST(MainManagerTest, TheFirstSceneHoldsTheLongLivedNodesInOrder)
{
    ShellWorld world;
    // The names are compared as an ordered list, so a node that is added, lost or moved fails the
    // test. No frame has run yet, so no title screen is among them.
    EXPECT_EQ(TopLevelNames(world.Start()),
        (std::vector<std::string> { "MainManager", "SoundManager", "GameRecordManager", "InterstitialScene",
            "ReelbreakInterstitial", "KeyboardFocus", "SaveNotice" }));
}

// The store starts empty, and the streaks and thanks flag are read as zero and false without being
// written. Three frames are run to show that the defaults are written once and not again.
TEST(MainManagerTest, FirstRunWritesOnlyTheTwoOptionDefaults)
{
    ShellWorld world;
    RecordingStore store;
    world.Start(WithStore(store)).Frames(3);

    EXPECT_EQ(store.All(), (Store { { "savedata_option_", 1 }, { "savedata_option_sound", 0 } }));
    EXPECT_EQ(store.writes.size(), 1u); // one batch
    MainManager* main = MainManager::Instance();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameSpeed, 1);
    EXPECT_EQ(main->sound, 0);
    EXPECT_EQ(main->continueWin, 0);
    EXPECT_EQ(main->continueLose, 0);
    EXPECT_FALSE(main->isThanksCard);
    EXPECT_EQ(world.Run().GetScene().TargetFrameRate(), 60);
}

// The presence of savedata_option_ alone decides whether defaults are written. With it stored as
// 2, the absent sound key just reads as 0 and the store stays untouched.
TEST(MainManagerTest, AnOptionKeyWithoutTheSoundKeyIsNotRepaired)
{
    ShellWorld world;
    RecordingStore store({ { "savedata_option_", 2 } });
    world.Start(WithStore(store)).Frames(3);

    EXPECT_EQ(MainManager::Instance()->gameSpeed, 2);
    EXPECT_EQ(MainManager::Instance()->sound, 0);
    EXPECT_EQ(store.All(), (Store { { "savedata_option_", 2 } }));
    EXPECT_TRUE(store.writes.empty());
}

TEST(MainManagerTest, LoadsStoredValuesWithoutRangeChecks)
{
    ShellWorld world;
    RecordingStore store({ { "savedata_thanks_", 1 }, { "savedata_option_", 7 }, { "savedata_option_sound", 1 },
        { "savedata_game_001", 4 }, { "savedata_game_002", 0 } });
    world.Start(WithStore(store)).Frames(1);

    MainManager* main = MainManager::Instance();
    EXPECT_TRUE(main->isThanksCard);
    // A stored 7 arrives as it is, with no clamping, so code that uses gameSpeed cannot count on a
    // range.
    EXPECT_EQ(main->gameSpeed, 7);
    EXPECT_EQ(main->sound, 1);
    EXPECT_EQ(main->continueWin, 4);
    EXPECT_EQ(main->continueLose, 0);
}

struct SaveCase {
    int save;
    // Compared in the order of writing, so reordering the keys within a batch fails the test too.
    std::vector<std::string> keys;
    Store after;
};
// Shown as its call: printed byte by byte, the case's padding is unset memory.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << "Save(" << c.save << ")"; }

class MainManagerSaveTest : public ::testing::TestWithParam<SaveCase> { };

// Save(0) is the thanks flag alone; Save(1) the options and streaks alone.
// Each lands as one batch.
TEST_P(MainManagerSaveTest, WritesItsOwnKeysInOneBatch)
{
    ShellWorld world;
    // Each stored value differs from the one set below, so a key that Save should have left alone
    // shows up. For Save(0) the store must still hold speed 1 although the field is 2.
    RecordingStore store({ { "savedata_thanks_", 0 }, { "savedata_option_", 1 }, { "savedata_option_sound", 0 },
        { "savedata_game_001", 0 }, { "savedata_game_002", 0 } });
    world.Start(WithStore(store)).Frames(1);

    MainManager* main = MainManager::Instance();
    main->isThanksCard = true;
    main->gameSpeed = 2;
    main->sound = 1;
    main->continueWin = 3;
    main->continueLose = 5;
    store.writes.clear();
    main->Save(GetParam().save);

    ASSERT_EQ(store.writes.size(), 1u);
    EXPECT_EQ(store.writes.front(), GetParam().keys);
    EXPECT_EQ(store.All(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Saves, MainManagerSaveTest,
    ::testing::Values(SaveCase { 0, { "savedata_thanks_" },
                          { { "savedata_thanks_", 1 }, { "savedata_option_", 1 }, { "savedata_option_sound", 0 },
                              { "savedata_game_001", 0 }, { "savedata_game_002", 0 } } },
        SaveCase { 1, { "savedata_option_", "savedata_option_sound", "savedata_game_001", "savedata_game_002" },
            { { "savedata_thanks_", 0 }, { "savedata_option_", 2 }, { "savedata_option_sound", 1 },
                { "savedata_game_001", 3 }, { "savedata_game_002", 5 } } }));

// Writing Title or Game into state is a request; the next frame builds that screen and sets
// Finish. On the way to the match the controller removes the title itself, while on the way back
// the match node is destroyed before the request.
TEST(MainManagerTest, KeepsExactlyOneScreenAlive)
{
    ShellWorld world;
    engine::HeadlessRun& run = world.Start();
    run.Frames(1);
    MainManager* main = MainManager::Instance();
    EXPECT_EQ(main->state, MainManager::State::Title);
    run.Frames(1);
    EXPECT_EQ(main->state, MainManager::State::Finish);
    EXPECT_EQ(CountTopLevel(run, "TitleManager"), 1u);
    EXPECT_EQ(CountTopLevel(run, "GameManager"), 0u);

    // The title's start button.
    main->state = MainManager::State::Game;
    run.Frames(1);
    EXPECT_EQ(CountTopLevel(run, "TitleManager"), 0u);
    EXPECT_EQ(CountTopLevel(run, "GameManager"), 1u);
    EXPECT_TRUE(main->goGame);
    EXPECT_FALSE(main->goMenu);

    // The match's title button destroys its own node first.
    main->goGame->Destroy();
    main->state = MainManager::State::Title;
    run.Frames(1);
    EXPECT_EQ(CountTopLevel(run, "TitleManager"), 1u);
    EXPECT_EQ(CountTopLevel(run, "GameManager"), 0u);
    EXPECT_EQ(main->state, MainManager::State::Finish);
}

TEST(MainManagerTest, TheSceneSetsTheAdvertHookAndDebugSwitch)
{
    ShellWorld world;
    engine::HeadlessOptions options;
    options.sceneOverrides = R"({"MainManager": {"MainManager": {"isDebug": true}}})";
    world.Start(options).Frames(1);
    MainManager* main = MainManager::Instance();
    ASSERT_TRUE(main->goInterstitialScene);
    EXPECT_EQ(main->goInterstitialScene->Name(), "InterstitialScene");
    EXPECT_TRUE(main->isDebug);
    EXPECT_EQ(main->GetPlayerName(0), "Bob");
    EXPECT_EQ(main->GetPlayerName(11), "Tao");
    // The names have indices 0 to 11; an index just past the end gives an empty string.
    EXPECT_EQ(main->GetPlayerName(12), "");
}

// Takes digits and capital A to F only: 'E' gives 69 - 65 + 10 = 14.
int HexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// Undoes percent escapes byte by byte, so multi-byte UTF-8 comes back whole: "%E3" becomes 14 * 16
// + 3 = 227. The index skips the two digits, and a percent sign without two characters after it is
// copied as it stands.
std::string Unescape(const std::string& value)
{
    std::string plain;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            plain += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
            i += 2;
        } else {
            plain += value[i];
        }
    }
    return plain;
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Searching on from at + 1 counts overlapping matches too: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ShareTest : public ::testing::TestWithParam<const char*> { };

// The body and the store link travel as one escaped `text` value.
TEST_P(ShareTest, OpensTheTweetAddressWithOneEscapedValue)
{
    ShellWorld world;
    engine::HeadlessOptions options;
    options.languages = { GetParam() };
    options.identifier = "org.example.vellix_test";
    engine::HeadlessRun& run = world.Start(options);
    run.Frames(1);
    MainManager::Instance()->OnTwitterButton();

    ASSERT_EQ(run.System().Urls().size(), 1u);
    const std::string url = run.System().Urls().front();
    const std::string prefix = "https://twitter.com/intent/tweet?text=";
    // Fatal, because the value is cut off by the prefix's length and would be meaningless behind
    // another address.
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    const std::string value = url.substr(prefix.size());
    // A raw ampersand would end the text parameter early and lose the rest, so none of these marks
    // may appear unescaped.
    EXPECT_EQ(value.find_first_of("?&=/: "), std::string::npos) << value;
    EXPECT_EQ(Unescape(value),
        Language::sentence->at(Language::TWITTER)
            + "https://play.google.com/store/apps/details?id=org.example.vellix_test");
    // The identifier appears once, so the link is not sent a second time in a parameter of its
    // own.
    EXPECT_EQ(Occurrences(url, "org.example.vellix_test"), 1u);
    // A phone's share sheet gets the same words and link, apart.
    ASSERT_EQ(run.System().Shares().size(), 1u);
    const engine::SharePost& post = run.System().Shares().front();
    EXPECT_EQ(post.text, Language::sentence->at(Language::TWITTER));
    EXPECT_EQ(post.text + post.link, Unescape(value));
    EXPECT_TRUE(post.link.ends_with("://play.google.com/store/apps/details?id=org.example.vellix_test")) << post.link;
    EXPECT_EQ(post.address, url);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShareTest, ::testing::Values("en", "ja"));

} // namespace
