#include "MatchFixture.h"
#include "engine/core/BoxCollider2D.h"

namespace {

using GameManagerOpponentTest = MatchFixture;

// Runs frame by frame until the opponent has put a card on a centre pile;
// answers the time of that frame, or 0 after `limit` seconds.
double UntilOpponentPlays(engine::HeadlessRun& run, engine::Node& pile, double limit)
{
    const size_t before = pile.ChildCount();
    const double end = run.GetScene().Time() + limit;
    while (run.GetScene().Time() < end) {
        run.Frames(1);
        if (pile.ChildCount() != before)
            return run.GetScene().Time();
    }
    return 0.0;
}

// Never sooner than 0.9 s after the choice, and by 1.25 s at the latest
// when the human releases nothing.
TEST_F(GameManagerOpponentTest, ThePlacingDelayLiesBetweenNineTenthsAndOneAndAQuarterSeconds)
{
    StartMainPlay(7);
    for (int round = 0; round < 12; ++round) {
        Lay({ "s09" }, { "h02", "h10" }, { "h01" }, { "d06" }, -1, 0);
        Run().Frames(1);
        const double chosen = Gm()->waitDropTimer;
        ASSERT_GT(chosen, 0.0);
        EXPECT_EQ(Gm()->AIDropObject, engine::NodeHandle(&Card("h02")));
        const double placed = UntilOpponentPlays(Run(), Drop(0), 2.0);
        EXPECT_GT(placed - chosen, 0.9);
        EXPECT_LE(placed - chosen, 1.25 + 1.0 / 60.0);
        EXPECT_EQ(Names(Drop(0)).back(), "h02");
        EXPECT_EQ(Gm()->enemyDropLeftTime, placed);
    }
}

// In a frame in which the human releases a card, the opponent waits. The
// human presses and releases a row card in turns while the delay runs out,
// over several choices.
TEST_F(GameManagerOpponentTest, NeverPlacesInAFrameWithAHumanRelease)
{
    StartMainPlay(3);
    int releaseFrames = 0;
    for (int round = 0; round < 8; ++round) {
        Lay({ "s09" }, { "h02", "h10" }, { "h01" }, { "d06" }, -1, 0);
        Run().Seconds(0.85);
        Run().PointerTo(At("s09"));
        const size_t pileSize = Drop(0).ChildCount();
        for (int frame = 0; frame < 40 && Drop(0).ChildCount() == pileSize; ++frame) {
            const bool release = frame % 2 == 1;
            if (release)
                Run().Up();
            else
                Run().Down();
            Run().Frames(1);
            if (release) {
                ++releaseFrames;
                EXPECT_EQ(Drop(0).ChildCount(), pileSize) << "round " << round << ", frame " << frame;
            }
        }
        EXPECT_EQ(Names(Drop(0)).back(), "h02");
        Run().Up();
        Run().Frames(1);
    }
    EXPECT_GT(releaseFrames, 8);
}

// The opponent prefers pile 0 when its card fits both. The human covers
// pile 0 first: the card no longer fits there, nothing moves, a block is
// counted, and the next choice is made afresh (now for pile 1).
TEST_F(GameManagerOpponentTest, ACoveredPileCountsABlockAndTheCardIsChosenAgain)
{
    StartMainPlay(4);
    Lay({ "s06" }, { "h04", "h10" }, { "h05" }, { "d03" }, -1, 0);
    Run().Frames(1);
    ASSERT_EQ(Gm()->AIDropObject, engine::NodeHandle(&Card("h04")));
    EXPECT_FALSE(Gm()->AIDropDir);
    Gm()->DragDrop(Card("s06"), 0);
    Gm()->MoveOpenToDrop(Card("s06"), Drop(0));
    Run().Seconds(1.3);
    EXPECT_EQ(Gm()->deterCounter, 1);
    EXPECT_EQ(Names(Drop(0)).back(), "s06");
    EXPECT_EQ(Card("h04").Parent(), &EnemyOpen());
    EXPECT_TRUE(Gm()->AIDropDir);
    EXPECT_EQ(Gm()->AIDropObject, engine::NodeHandle(&Card("h04")));
}

// A restart card lying on its own rank goes back to its owner's row after
// the opponent's next card, unless someone covered it first.
TEST_F(GameManagerOpponentTest, TheTakeBackReturnsAnUncoveredRestartCardOfEqualRank)
{
    StartMainPlay(2);
    Lay({ "s02", "s03", "s04", "s05" }, { "h04", "h10" }, { "h05" }, { "d07", "s07" }, -1, 0);
    ASSERT_GT(UntilOpponentPlays(Run(), Drop(0), 2.0), 0.0);
    EXPECT_EQ(Card("s07").Parent(), &MeOpen());
    EXPECT_EQ(Names(Drop(1)), (Cards { "d07" }));
    EXPECT_EQ(Gm()->drop1Trumps, (Cards { "d07" }));
    EXPECT_EQ(Gm()->drop1Player, (std::vector<int> { 16 }));
    EXPECT_EQ(MeOpen().ChildCount(), 5u);
    EXPECT_FALSE(Gm()->IsMaxOpen(1)); // five cards and a stock: not full
    Run().Seconds(0.3); // slid back, then laid out as the row's last card
    EXPECT_EQ(Card("s07").LocalPosition(), (engine::Vec3 { 225, -800, -0.2f }));
    // Every card of the row of five can still be pressed at its left edge.
    for (size_t i = 0; i < MeOpen().ChildCount(); ++i) {
        const engine::Vec3 at = MeOpen().Child(i)->WorldPosition();
        const auto hits = Scene().OverlapPoint({ at.x - 65.0f, at.y });
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(&hits.front()->GetNode(), MeOpen().Child(i)) << i;
    }

    Lay({ "s02", "s03", "s04", "s05" }, { "h04", "h10" }, { "h05" }, { "d07", "s07", "h08" }, -1, 0);
    ASSERT_GT(UntilOpponentPlays(Run(), Drop(0), 2.0), 0.0);
    EXPECT_EQ(Names(Drop(1)), (Cards { "d07", "s07", "h08" }));
}

TEST_F(GameManagerOpponentTest, TheDrawWaitFollowsTheSpeedOptionAndTheRowSize)
{
    StartMainPlay();
    struct Case {
        int speed;
        Cards row;
        double low;
        double high;
    };
    const Case cases[] = {
        { 0, { "h02" }, 0.80, 1.15 },
        { 1, { "h02", "h03" }, 0.50, 0.80 },
        { 2, { "h02", "h03", "h04" }, 0.20, 0.30 },
        { 2, {}, 0.15, 0.15 },
        { 1, { "h02", "h03", "h04", "h05" }, 0.0, 0.0 },
        { 7, { "h02" }, 0.15, 0.15 },
    };
    for (const Case& c : cases) {
        Lay({}, c.row, { "s10" }, { "c10" });
        MainManager::Instance()->gameSpeed = c.speed;
        for (int sample = 0; sample < 20; ++sample) {
            const double wait = Gm()->GetEnemySpeedToGet();
            EXPECT_GE(wait, c.low - 1e-6) << c.speed << "/" << c.row.size();
            EXPECT_LE(wait, c.high + 1e-6) << c.speed << "/" << c.row.size();
        }
    }
    for (int sample = 0; sample < 50; ++sample) {
        const double delay = Gm()->AIDropTime();
        EXPECT_GE(delay, 0.9 - 1e-6);
        EXPECT_LE(delay, 1.25 + 1e-6);
    }
}

// The draw wait is computed once per match, at the first idle draw frame,
// and every later draw of the match uses it.
TEST_F(GameManagerOpponentTest, TheOpponentDrawsAtItsPaceWhileNothingFits)
{
    StartMainPlay(6);
    MainManager::Instance()->gameSpeed = 2;
    Gm()->enemuySpeedToGet = -1.0;
    Lay({ "s09" }, { "h10", "h11", "h12" }, { "s01" }, { "c01" });
    Run().Frames(1);
    const double wait = Gm()->enemuySpeedToGet;
    EXPECT_GE(wait, 0.2 - 1e-6);
    EXPECT_LE(wait, 0.3 + 1e-6);
    const double started = Gm()->waitGetTimer;
    while (EnemyOpen().ChildCount() == 3)
        Run().Frames(1);
    EXPECT_GT(Now(), started + wait);
    EXPECT_LE(Now(), started + wait + 2.0 / 60.0);
    Run().Seconds(0.3);
    EXPECT_EQ(Gm()->enemuySpeedToGet, wait);
}

} // namespace
