#include "Language.h"
#include "MatchFixture.h"
#include "engine/core/Text.h"

namespace {

using GameManagerRulesTest = MatchFixture;

std::vector<std::string> EffectsPlayed(engine::HeadlessRun& run)
{
    std::vector<std::string> effects;
    for (const auto& play : run.Audio().Plays())
        if (play.clip != "Sounds/bgm_00")
            effects.push_back(play.clip);
    return effects;
}

TEST(GameManagerFitRuleTest, NeighbouringRanksFitKingAndAceBothWays)
{
    struct Case {
        int rank;
        int top;
        bool fits;
    };
    const Case cases[] = {
        { 1, 0, true },
        { 1, 2, true }, // a 2 on an Ace and on a 3
        { 12, 0, true },
        { 12, 11, true }, // a King on an Ace and on a Queen
        { 0, 12, true },
        { 0, 1, true }, // an Ace on a King and on a 2
        { 5, 5, false },
        { 0, 0, false },
        { 12, 12, false }, // never on its own rank
        { 5, 7, false },
        { 11, 0, false },
        { 1, 12, false },
        { 0, 11, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::IsFit(c.rank, c.top), c.fits) << c.rank << " on " << c.top;
}

// Suits play no part, and both tests read the top of the pile asked about.
TEST_F(GameManagerRulesTest, SuitsAreIgnoredAndBothPilesMustBeLaid)
{
    StartMainPlay();
    Lay({ "s02", "c13", "s05" }, { "h01" }, { "d01" }, { "h05" });
    EXPECT_TRUE(Gm()->IsDrop(0, Card("s02")));
    EXPECT_TRUE(Gm()->IsDrop(0, Card("c13")));
    EXPECT_FALSE(Gm()->IsDrop(1, Card("h01")));
    EXPECT_FALSE(Gm()->IsDrop(1, Card("s05")));
    EXPECT_FALSE(Gm()->IsDrop(2, Card("s02")));
    EXPECT_FALSE(Gm()->IsDrop(-1, Card("s02")));
    Gm()->dragObject = &Card("c13");
    EXPECT_TRUE(Gm()->IsDrop(0));
    EXPECT_FALSE(Gm()->IsDrop(1));
    EXPECT_FALSE(Gm()->IsDrop(2));
    Gm()->drop0Trumps.clear(); // a record out of step with its pile answers no fit
    EXPECT_FALSE(Gm()->IsDrop(0));

    Lay({ "s02" }, {}, { "d01" }, {});
    Gm()->dragObject = &Card("s02");
    EXPECT_FALSE(Gm()->IsDrop(0, Card("s02")));
    EXPECT_FALSE(Gm()->IsDrop(0));
    Gm()->dragObject.Reset();
}

TEST_F(GameManagerRulesTest, FullRowsAndPossiblePlays)
{
    StartMainPlay();
    struct Case {
        Cards row;
        int stock;
        bool isMaxOpen;
        bool isDropPossible;
    };
    const Case cases[] = {
        { {}, -1, false, false }, // an empty row: nothing to play
        { { "s04", "s05", "s06", "s07" }, -1, true, false },
        { { "s04", "s05", "s06" }, 0, true, false }, // three and no stock to draw from
        { { "s04", "s05", "s06" }, -1, false, false },
        { { "s04", "s05", "s06", "s07", "s11" }, -1, false, true }, // five after a take-back
        { { "s04", "s13" }, -1, false, true },
    };
    for (const Case& c : cases) {
        Lay(c.row, {}, { "h01" }, { "d10" }, c.stock);
        EXPECT_EQ(Gm()->IsMaxOpen(1), c.isMaxOpen) << c.row.size() << " cards";
        EXPECT_EQ(Gm()->IsDropPossible(1), c.isDropPossible) << c.row.size() << " cards";
        EXPECT_EQ(Gm()->IsHaveBafuda(1), c.stock != 0);
    }
}

// The opening: only a release over the human's stock counts; the human's
// card goes to pile 1 and the opponent's first stock card to pile 0, both
// recorded with their sides, with no run counted and no sound.
TEST_F(GameManagerRulesTest, TheOpeningRestartPutsOneCardPerSide)
{
    StartMatch(5, 1);
    const std::string enemyFirst = EnemyHand().Child(0)->Name();
    Run().Tap(At(MeOpen().Child(0)->Name())); // a row card while the stock holds cards
    Run().Tap(ENEMY_STOCK);
    Run().Tap(EMPTY_TABLE);
    Run().PointerTo(ME_STOCK);
    Run().Down();
    Run().Frames(3); // pressing alone
    EXPECT_EQ(Drop(0).ChildCount() + Drop(1).ChildCount(), 0u);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::start);

    const std::string mineOnTop = MeHand().Child(MeHand().ChildCount() - 1)->Name();
    Run().Up();
    Run().Frames(1);
    EXPECT_EQ(Names(Drop(1)), (Cards { mineOnTop }));
    EXPECT_EQ(Names(Drop(0)), (Cards { enemyFirst }));
    EXPECT_EQ(Gm()->drop1Trumps, (Cards { mineOnTop }));
    EXPECT_EQ(Gm()->drop1Player, (std::vector<int> { 1 }));
    EXPECT_EQ(Gm()->drop0Trumps, (Cards { enemyFirst }));
    EXPECT_EQ(Gm()->drop0Player, (std::vector<int> { 16 }));
    EXPECT_EQ(Gm()->putMeLeft + Gm()->putMeRight + Gm()->putMeLeftMax + Gm()->putMeRightMax, 0);
    EXPECT_TRUE(EffectsPlayed(Run()).empty());
    EXPECT_EQ(Card(mineOnTop).GetComponent<engine::Image>()->PicturePath(), "Trumps/" + mineOnTop);
    EXPECT_EQ(MeOpen().Child(0)->GetComponent<engine::Image>()->GetColor(), (engine::Color { 1, 1, 1, 1 }));
    EXPECT_FALSE(Gm()->goGameStart->ActiveSelf());
    EXPECT_FALSE(Gm()->isOneDrop);
    EXPECT_EQ(MeHand().ChildCount(), 21u);
    EXPECT_EQ(EnemyHand().ChildCount(), 21u);

    Run().Frames(1);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::main);
    ASSERT_FALSE(Run().Audio().Plays().empty());
    EXPECT_EQ(Run().Audio().Plays().back().clip, "Sounds/bgm_00");
    Run().Seconds(0.2);
    EXPECT_EQ(Card(mineOnTop).LocalPosition(), (engine::Vec3 { 0, 0, -0.0f }));
    EXPECT_EQ(Card(enemyFirst).LocalPosition(), (engine::Vec3 { 0, 0, -0.02f }));
}

// A stalled table: nothing fits either pile and both rows are full.
class GameManagerStallTest : public MatchFixture {
protected:
    void LayStall(int meStock)
    {
        Lay({ "s01", "s02", "s03", "s04" }, { "h10", "h11", "h12", "d10" }, { "h07" }, { "d07" }, meStock);
    }
};

// Announced 0.5 s after it arises: the held card goes back to its place and
// is let go, the row is greyed when the restart card must come from the
// stock, and the message says where it comes from.
TEST_F(GameManagerStallTest, AStallIsAnnouncedHalfASecondLaterWithTheHeldCardReturned)
{
    StartMainPlay();
    LayStall(-1);
    Run().PointerTo(At("s02"));
    Run().Down();
    Run().Frames(1);
    ASSERT_EQ(Gm()->dragObject, engine::NodeHandle(&Card("s02")));
    Run().PointerTo({ 0, -400 });
    const double arisen = Now();
    EXPECT_EQ(Gm()->localState, 2);
    while (Now() <= arisen + 0.5) {
        EXPECT_FALSE(Gm()->goGameDrop->ActiveSelf());
        Run().Frames(1);
    }
    EXPECT_EQ(Gm()->localState, 3);
    EXPECT_TRUE(Gm()->goGameDrop->ActiveSelf());
    EXPECT_EQ(Gm()->goGameDropMessage->GetComponent<engine::Text>()->GetText(),
        Language::sentence->at(Language::INGAME_NOPUT_BAFUDA));
    EXPECT_FALSE(Gm()->dragObject);
    EXPECT_EQ(Gm()->dragMode, 0);
    EXPECT_FALSE(Card("s02").DrawOnTop());
    EXPECT_EQ(Card("s02").LocalPosition(), (engine::Vec3 { -75, -800, -0.05f }));
    EXPECT_EQ(Card("s02").GetComponent<engine::Image>()->GetColor(), (engine::Color { 0.15f, 0.15f, 0.15f, 1 }));
    EXPECT_TRUE(Gm()->isOneDrop);

    // The restart: a stock card of the human's to pile 1, the opponent's to
    // pile 0, and play resumes with the message gone.
    Run().Up();
    Run().Tap(ME_STOCK);
    EXPECT_EQ(Gm()->localState, 1);
    EXPECT_FALSE(Gm()->goGameDrop->ActiveSelf());
    EXPECT_EQ(Drop(1).ChildCount(), 2u);
    EXPECT_EQ(Gm()->drop1Player, (std::vector<int> { 16, 1 }));
    EXPECT_EQ(Gm()->drop0Player.back(), 16);
    EXPECT_EQ(Card("s02").GetComponent<engine::Image>()->GetColor(), (engine::Color { 1, 1, 1, 1 }));
}

// With an empty stock the row keeps its colour, the message is the other
// one, no guide arrow ever shows, and the restart card comes from the row.
TEST_F(GameManagerStallTest, WithAnEmptyStockTheRestartCardComesFromTheRow)
{
    StartMainPlay();
    LayStall(0);
    Run().Seconds(0.6);
    ASSERT_EQ(Gm()->localState, 3);
    EXPECT_EQ(Gm()->goGameDropMessage->GetComponent<engine::Text>()->GetText(),
        Language::sentence->at(Language::INGAME_NOPUT_TEFUDA));
    EXPECT_EQ(Card("s02").GetComponent<engine::Image>()->GetColor(), (engine::Color { 1, 1, 1, 1 }));
    Run().Seconds(6);
    EXPECT_FALSE(Gm()->goGameDropArrow->ActiveSelf());

    Run().Tap(At("s03"));
    EXPECT_EQ(Names(Drop(1)).back(), "s03");
    EXPECT_EQ(MeOpen().ChildCount(), 3u);
    EXPECT_EQ(Gm()->localState, 1);
}

// Left unanswered for 5 s, a stall with cards in the stock shows the guide
// arrow; the next press on a row card hides it.
TEST_F(GameManagerStallTest, TheGuideArrowShowsAfterFiveSecondsOfInactivity)
{
    StartMainPlay();
    LayStall(-1);
    Run().Seconds(0.6);
    const double announced = Gm()->noActionTimer;
    ASSERT_GT(announced, 0.0);
    Run().Seconds(4.9);
    EXPECT_FALSE(Gm()->goGameDropArrow->ActiveSelf());
    Run().Seconds(0.2);
    EXPECT_TRUE(Gm()->goGameDropArrow->ActiveSelf());
}

// Both tests hold in the same frame: the end of play wins, and no stall
// message is ever shown.
TEST_F(GameManagerStallTest, TheFinishTestWinsOverTheStallTest)
{
    StartMainPlay();
    Lay({}, { "h10", "h11", "h12", "d10" }, { "h07" }, { "d07" }, 0);
    Run().Frames(1);
    EXPECT_EQ(Gm()->localState, 4);
    Run().Seconds(0.55);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::finish);
    EXPECT_FALSE(Gm()->goGameDrop->ActiveSelf());
}

// Runs: a human card continues the run on its pile, an opponent card ends
// it there only; the placing sound climbs with the run and stays at the
// last one. Restart cards are recorded but neither counted nor heard.
TEST_F(GameManagerRulesTest, RunsAndPlacingSounds)
{
    StartMainPlay(1, 1);
    Lay({ "s02", "s03" }, { "h04", "h05" }, { "h01" }, { "d07" }, -1, 0);
    for (int i = 0; i < 8; ++i) {
        Gm()->DragDrop(Card("s02"), 0);
        Run().Seconds(0.6); // each sound has finished before the next
    }
    Gm()->DragDrop(Card("s03"), 1);
    EXPECT_EQ(EffectsPlayed(Run()),
        (Cards { "Sounds/0", "Sounds/1", "Sounds/2", "Sounds/3", "Sounds/4", "Sounds/5", "Sounds/6", "Sounds/6",
            "Sounds/0" }));
    EXPECT_EQ(Gm()->putMeLeft, 8);
    EXPECT_EQ(Gm()->putMeRight, 1);

    Gm()->DragDrop(Card("h04"), 0); // ends the run on pile 0 only
    EXPECT_EQ(Gm()->putMeLeft, 0);
    EXPECT_EQ(Gm()->putMeLeftMax, 8);
    EXPECT_EQ(Gm()->putMeRight, 1);
    EXPECT_EQ(Gm()->drop0Player.back(), 16);
    EXPECT_EQ(Gm()->drop0Trumps.back(), "h04");

    Gm()->isOneDrop = true;
    const size_t heard = EffectsPlayed(Run()).size();
    Gm()->DragDrop(Card("s03"), 1);
    EXPECT_EQ(Gm()->putMeRight, 1);
    EXPECT_EQ(Gm()->drop1Trumps.back(), "s03");
    EXPECT_EQ(EffectsPlayed(Run()).size(), heard);
}

TEST_F(GameManagerRulesTest, WithTheSoundOffRunsAreStillCounted)
{
    StartMainPlay(1, 0);
    Lay({ "s02" }, { "h04" }, { "h01" }, { "d07" }, -1, 0);
    Gm()->DragDrop(Card("s02"), 0);
    Gm()->DragDrop(Card("s02"), 0);
    EXPECT_EQ(Gm()->putMeLeft, 2);
    EXPECT_EQ(Gm()->putMeLeftMax, 2);
    EXPECT_TRUE(EffectsPlayed(Run()).empty());
}

} // namespace
