// Self-play soak: the bot plays whole matches on the real first scene and
// the real resources, from the title through "ONE MORE" and back, while the
// audit checks the table after every frame.
#include "DataGameRecord.h"
#include "GameIdentity.h"
#include "SelfPlay/SelfPlayRun.h"
#include "Session/GameSession.h"
#include "engine/core/MemoryKeyValueStore.h"
#include "engine/desktop/FileKeyValueStore.h"
#include "engine/headless/HeadlessRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The sanitizer build is several times slower, so it plays a sample of the
// seeds; the release build plays all 200 matches.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SEEDS = 8;
#else
constexpr int SEEDS = 40;
#endif
constexpr int MATCHES_PER_SEED = 5;
// Far more than any match needs; a run that gets here has hung.
constexpr int MAX_FRAMES_PER_MATCH = 60 * 60 * 30;

std::string Key(int record) { return "record_" + std::to_string(record); }

struct Outcome {
    std::vector<SelfPlayBot::MatchSummary> matches;
    std::string problems; // the audit's lines
    bool quit = false;
    bool done = false;
};

// The game's own self-play session, as `vellix --autoplay` plays it, on the
// headless backend.
class SelfPlaySoak : public ::testing::Test {
protected:
    static Outcome Play(uint64_t seed, int matches, engine::KeyValueStore& store,
        double frameSeconds = engine::HeadlessClock::kFrameSeconds)
    {
        Outcome outcome;
        engine::HeadlessOptions options;
        options.seed = seed;
        options.store = &store;
        options.frameSeconds = frameSeconds;
        std::ostringstream results;
        std::ostringstream problems;
        SelfPlayRun selfPlay({ seed, matches }, { { results, "" }, { problems, "" } });
        selfPlay.onMatch = [&](const SelfPlayBot::MatchSummary& match) { outcome.matches.push_back(match); };
        engine::HeadlessRun run(options, [&](const engine::Platform& platform, engine::ApplicationOptions application) {
            return std::make_unique<GameSession>(
                platform, std::move(application), GameSession::Options { {}, &selfPlay, {} });
        });
        outcome.quit = !run.Frames(MAX_FRAMES_PER_MATCH * matches);
        outcome.done = selfPlay.Bot().IsDone();
        outcome.problems = problems.str();
        return outcome;
    }

    static void ExpectWholeMatches(const Outcome& outcome, uint64_t seed, int matches)
    {
        EXPECT_EQ(outcome.problems, "") << "seed " << seed;
        EXPECT_TRUE(outcome.quit) << "seed " << seed << ": the game did not quit after its matches";
        EXPECT_TRUE(outcome.done) << "seed " << seed;
        ASSERT_EQ(outcome.matches.size(), static_cast<size_t>(matches)) << "seed " << seed;
        for (const SelfPlayBot::MatchSummary& match : outcome.matches) {
            SCOPED_TRACE(match.Line());
            // The winner is out of cards; after a draw both are.
            if (match.result == "win" || match.result == "draw") {
                EXPECT_EQ(match.cardsMe, 26);
            }
            if (match.result == "lose" || match.result == "draw") {
                EXPECT_EQ(match.cardsEnemy, 26);
            }
            EXPECT_TRUE(match.result == "win" || match.result == "lose" || match.result == "draw");
            EXPECT_GT(match.frames, 0u);
        }
    }

    static void ExpectRecords(const engine::KeyValueStore& store, int matches)
    {
        EXPECT_EQ(store.GetInt(Key(DataGameRecord::RECORD_TOTAL_PLAY)), matches);
        EXPECT_EQ(store.GetInt(Key(DataGameRecord::RECORD_WIN)) + store.GetInt(Key(DataGameRecord::RECORD_LOSE))
                + store.GetInt(Key(DataGameRecord::RECORD_DRAW)),
            matches);
        EXPECT_EQ(store.GetInt("savedata_thanks_"), 1);
    }
};

TEST_F(SelfPlaySoak, MatchesAfterMatchesKeepTheTableWholeWithTheStoreInMemory)
{
    int wins = 0;
    int losses = 0;
    for (uint64_t seed = 1; seed <= SEEDS; ++seed) {
        engine::MemoryKeyValueStore store;
        const Outcome outcome = Play(seed, MATCHES_PER_SEED, store);
        ExpectWholeMatches(outcome, seed, MATCHES_PER_SEED);
        ExpectRecords(store, MATCHES_PER_SEED);
        for (const SelfPlayBot::MatchSummary& match : outcome.matches) {
            wins += match.result == "win";
            losses += match.result == "lose";
        }
    }
    // Neither side always wins: the bot plays, and so does the opponent.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

// A browser under load draws a few frames a second, each up to the 1/3 s
// a frame may pass: the bot's pauses then end within one or two frames of
// the tap that caused them, and it still has to find the screens ready,
// through ONE MORE and back to the title.
TEST_F(SelfPlaySoak, ABotAtAFewFramesASecondStillPlaysItsMatchesAndLeaves)
{
    for (const double frameSeconds : { 1.0 / 3.0, 0.25, 0.15 }) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE("a frame of " + std::to_string(frameSeconds) + " s");
            engine::MemoryKeyValueStore store;
            ExpectWholeMatches(Play(seed, 2, store, frameSeconds), seed, 2);
        }
    }
}

// The real file store in the loop: every match's records land on disk and
// come back in a new store over the same directory.
TEST_F(SelfPlaySoak, TheFileStoreKeepsEveryMatchOnDisk)
{
    const std::filesystem::path directory
        = std::filesystem::temp_directory_path() / ("vellix-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    constexpr int MATCHES = 3;
    {
        engine::FileKeyValueStore store(directory, GameIdentity::Get());
        ExpectWholeMatches(Play(7, MATCHES, store), 7, MATCHES);
    }
    {
        engine::FileKeyValueStore store(directory, GameIdentity::Get());
        ExpectRecords(store, MATCHES);
    }
    std::filesystem::remove_all(directory);
}

} // namespace
