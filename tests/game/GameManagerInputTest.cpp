#include "MatchFixture.h"
#include "engine/core/BoxCollider2D.h"

#include <functional>
#include <optional>

namespace {

constexpr double FRAME = 1.0 / 60.0;

class GameManagerInputTest : public MatchFixture {
protected:
    // s02 fits pile 0 (on an Ace), s05 fits neither pile.
    void LayPlayable() { Lay({ "s02", "s05", "s09", "s12" }, { "h07" }, { "h01" }, { "d10" }, -1, 0); }

    // Where a finger takes hold of the card now: the point nearest its
    // centre at which the overlap query answers it first.
    engine::Vec2 ExposedPoint(const std::string& name)
    {
        const std::optional<engine::Vec2> point = Card(name).GetComponent<engine::BoxCollider2D>()->ExposedPoint();
        EXPECT_TRUE(point) << name << " cannot be taken hold of anywhere";
        return point.value_or(At(name));
    }

    // Presses on a card, moves it to `to` and releases it there, one frame
    // each; `beforeRelease` runs just before the frame of the release.
    void DragCard(const std::string& name, engine::Vec2 to, const std::function<void()>& beforeRelease = {})
    {
        Run().PointerTo(At(name));
        Run().Down();
        Run().Frames(1);
        Run().PointerTo(to);
        Run().Frames(1);
        if (beforeRelease)
            beforeRelease();
        Run().Up();
        Run().Frames(1);
    }
};

// Accepted: recorded, counted, re-parented to the pile and slid to its
// centre; the rest of the row keeps its places, gap and all.
TEST_F(GameManagerInputTest, AFittingCardIsPlayedOnThePileUnderThePointer)
{
    StartMainPlay();
    LayPlayable();
    const int before = Gm()->deliveryNumber;
    DragCard("s02", PILE0);
    EXPECT_EQ(Names(Drop(0)).back(), "s02");
    EXPECT_EQ(Gm()->drop0Trumps.back(), "s02");
    EXPECT_EQ(Gm()->drop0Player.back(), 1);
    EXPECT_EQ(Gm()->putMeLeft, 1);
    EXPECT_EQ(Gm()->dragMode, 0);
    EXPECT_FALSE(Gm()->dragObject);
    EXPECT_FALSE(Card("s02").DrawOnTop());
    EXPECT_FALSE(Gm()->isDrop); // cleared at the end of the frame
    Run().Seconds(0.15);
    EXPECT_EQ(Card("s02").LocalPosition(), (engine::Vec3 { 0, 0, -0.02f * static_cast<float>(before) }));
    EXPECT_EQ(Card("s05").LocalPosition(), (engine::Vec3 { -75, -800, -0.05f }));
}

// Rejected over a pile it does not fit, or released over no pile: back to
// its place in 0.25 s, still in the row, and no block counted.
TEST_F(GameManagerInputTest, AMisfitSlidesBackToWhereItWasPressed)
{
    StartMainPlay();
    LayPlayable();
    const size_t pileSize = Drop(0).ChildCount();
    for (engine::Vec2 to : { PILE0, NO_PILE }) {
        DragCard("s05", to);
        EXPECT_EQ(Card("s05").Parent(), &MeOpen());
        EXPECT_NE(Card("s05").LocalPosition(), (engine::Vec3 { -75, -800, -0.05f }));
        Run().Seconds(0.25);
        EXPECT_EQ(Card("s05").LocalPosition(), (engine::Vec3 { -75, -800, -0.05f }));
    }
    EXPECT_EQ(Drop(0).ChildCount(), pileSize);
    EXPECT_EQ(Gm()->drop0Trumps, (Cards { "h01" }));
    EXPECT_EQ(Gm()->deteredCounter, 0);
}

// Where the two drop ranges overlap, only pile 0 is asked: a card that fits
// only pile 1 goes back.
TEST_F(GameManagerInputTest, TheOverlapOfTheDropRangesBelongsToPileZero)
{
    StartMainPlay();
    Lay({ "s02", "s05" }, { "h07" }, { "h10" }, { "d01" }, -1, 0);
    DragCard("s02", { 0, 0 });
    EXPECT_EQ(Card("s02").Parent(), &MeOpen());
    Run().Seconds(0.3);
    DragCard("s02", PILE1);
    EXPECT_EQ(Card("s02").Parent(), &Drop(1));
}

// A misfit counts as blocked only when the opponent covered that same pile
// less than 0.15 s before the release.
TEST_F(GameManagerInputTest, BlockedOnlyWithinAMomentOfTheOpponentCoveringThatPile)
{
    struct Case {
        bool sameCoveredPile;
        double coveredBefore;
        int blocked;
    };
    const Case cases[] = { { true, 0.1, 1 }, { true, 0.2, 0 }, { false, 0.05, 0 } };
    StartMainPlay();
    for (const Case& c : cases) {
        LayPlayable();
        Gm()->deteredCounter = 0;
        Gm()->enemyDropLeftTime = 0.0;
        Gm()->enemyDropRightTime = 0.0;
        DragCard("s05", PILE0, [&] {
            const double covered = Now() + FRAME - c.coveredBefore;
            (c.sameCoveredPile ? Gm()->enemyDropLeftTime : Gm()->enemyDropRightTime) = covered;
        });
        EXPECT_EQ(Gm()->deteredCounter, c.blocked) << c.coveredBefore;
        Run().Seconds(0.3);
    }
}

// A short pulse as the player's card lands on a pile and a longer one at a
// block; a misfit that is no block, and everything with the sound off,
// leaves the hand alone.
TEST_F(GameManagerInputTest, TheHandFeelsALandedCardAndABlockWhenTheSoundIsOn)
{
    using engine::Pulse;
    struct Case {
        const char* card;
        bool coveredJustBefore;
        int sound;
        std::vector<Pulse> felt;
    };
    const Case cases[] = {
        { "s02", false, 1, { Pulse::Short } },
        { "s05", true, 1, { Pulse::Long } },
        { "s05", false, 1, {} },
        { "s02", false, 0, {} },
        { "s05", true, 0, {} },
    };
    for (const Case& c : cases) {
        StartMainPlay(1, c.sound);
        LayPlayable();
        DragCard(c.card, PILE0, [&] {
            if (c.coveredJustBefore)
                Gm()->enemyDropLeftTime = Now();
        });
        EXPECT_EQ(Run().System().Pulses(), c.felt) << c.card << " sound " << c.sound;
    }
}

// The release lands over no collider at all (the pointer jumped away from
// the held card): it is not seen, and the card follows the pointer until a
// later release over some card, here itself.
TEST_F(GameManagerInputTest, AReleaseOverNoColliderIsNotSeen)
{
    StartMainPlay();
    LayPlayable();
    Run().PointerTo(At("s05"));
    Run().Down();
    Run().Frames(1);
    Run().PointerTo(NO_PILE);
    Run().Up();
    Run().Frames(1);
    EXPECT_EQ(Gm()->dragMode, 1);
    EXPECT_TRUE(Card("s05").DrawOnTop());
    Run().Frames(2);
    EXPECT_EQ(Card("s05").LocalPosition(), (engine::Vec3 { NO_PILE.x, NO_PILE.y, -0.05f }));
    Run().Down();
    Run().Frames(1);
    Run().Up();
    Run().Frames(1);
    EXPECT_EQ(Gm()->dragMode, 0);
    EXPECT_FALSE(Card("s05").DrawOnTop());
}

TEST_F(GameManagerInputTest, OnlyTheHumansRowCardsCanBeHeld)
{
    StartMainPlay();
    LayPlayable();
    for (engine::Vec2 at : { At("h07"), ME_STOCK, ENEMY_STOCK, PILE0, EMPTY_TABLE }) {
        Run().PointerTo(at);
        Run().Down();
        Run().Frames(1);
        EXPECT_EQ(Gm()->dragMode, 0) << at.x << "," << at.y;
        Run().Up();
        Run().Frames(1);
    }
    Run().PointerTo(At("s09"));
    Run().Down();
    Run().Frames(1);
    EXPECT_EQ(Gm()->dragObject, engine::NodeHandle(&Card("s09")));
    EXPECT_TRUE(Card("s09").DrawOnTop());
    EXPECT_EQ(Gm()->dragObjectPos, (engine::Vec3 { 75, -800, -0.1f }));
}

// A tap on the stock brings one card face up to the row's centre, and the
// row of four is laid out 0.25 s later; a full row draws nothing.
TEST_F(GameManagerInputTest, TappingTheStockDrawsOneCardIntoARowThatIsNotFull)
{
    StartMainPlay();
    Lay({ "s02", "s05", "s09" }, { "h07" }, { "h01" }, { "d10" });
    const std::string next = MeHand().Child(0)->Name();
    Run().Tap(ME_STOCK);
    ASSERT_EQ(MeOpen().ChildCount(), 4u);
    EXPECT_EQ(MeOpen().Child(3)->Name(), next);
    EXPECT_EQ(Card(next).GetComponent<engine::Image>()->PicturePath(), "Trumps/" + next);
    Run().Seconds(0.22); // overlapping the middle cards, not yet laid out
    EXPECT_NEAR(Card(next).LocalPosition().x, 0.0f, 5.0f);
    EXPECT_EQ(Card(next).LocalPosition().y, -800.0f);
    EXPECT_EQ(Card("s02").LocalPosition(), (engine::Vec3 { -150, -800, 0 }));
    Run().Seconds(0.05);
    EXPECT_EQ(Card(next).LocalPosition(), (engine::Vec3 { 225, -800, -0.15f }));
    EXPECT_EQ(Card("s02").LocalPosition(), (engine::Vec3 { -225, -800, 0 }));

    const size_t stock = MeHand().ChildCount();
    Run().Tap(ME_STOCK);
    Run().Seconds(0.3);
    EXPECT_EQ(MeOpen().ChildCount(), 4u);
    EXPECT_EQ(MeHand().ChildCount(), stock);
}

// Quick taps on the stock: each one draws, whatever card is passing over
// the stock. Three taps two frames apart into a row of two bring two cards,
// though the second comes while the first card is still leaving the stock,
// and the third finds the row full.
TEST_F(GameManagerInputTest, EveryTapOnTheStockDrawsThoughACardIsLeavingIt)
{
    StartMainPlay();
    Lay({ "s05", "s09" }, { "h07" }, { "h01" }, { "d10" });
    const size_t stock = MeHand().ChildCount();
    for (int tap = 0; tap < 3; ++tap) {
        Run().PointerTo(ME_STOCK);
        Run().Down();
        Run().Frames(1);
        EXPECT_FALSE(Gm()->dragObject) << tap;
        Run().Up();
        Run().Frames(1);
    }
    Run().Seconds(0.3);
    EXPECT_EQ(MeOpen().ChildCount(), 4u);
    EXPECT_EQ(MeHand().ChildCount(), stock - 2);
}

// A player tapping the stock every few frames while a card slides out of
// it: no tap takes hold of the sliding card (it would be let go over no
// pile and slide back over the stock, into the next tap), so the row fills
// at once and fills again after each play, and the opponent, which places
// nothing in a frame in which the player lets go of a card, puts its card
// down after its usual second.
TEST_F(GameManagerInputTest, TappingTheStockEveryFewFramesKeepsDrawingAndHoldsNobodyBack)
{
    StartMainPlay();
    Lay({ "s02", "s05", "s09" }, { "h02" }, { "h01" }, { "d10" }, 7);
    const double start = Now();
    int heldFrames = 0;
    auto keepTapping = [&](double seconds) {
        const double until = Now() + seconds;
        for (int tap = 0; Now() < until; ++tap) {
            Run().PointerTo(ME_STOCK);
            Run().Down();
            Run().Frames(1);
            heldFrames += Gm()->dragMode != 0 ? 1 : 0;
            Run().Up();
            Run().Frames(1 + tap % 2);
        }
    };
    keepTapping(1.5);
    EXPECT_EQ(MeOpen().ChildCount(), 4u);
    EXPECT_EQ(MeHand().ChildCount(), 6u);
    ASSERT_EQ(Names(Drop(0)).back(), "h02");
    EXPECT_LT(Gm()->enemyDropLeftTime - start, 1.3);

    DragCard("s09", PILE1);
    ASSERT_EQ(Names(Drop(1)).back(), "s09");
    keepTapping(1.0);
    EXPECT_EQ(MeOpen().ChildCount(), 4u);
    EXPECT_EQ(MeHand().ChildCount(), 5u);
    EXPECT_EQ(heldFrames, 0);
}

// A card grabbed while it still slides in from the stock, by the part of it
// that has left the stock, and then rejected goes back to its place in the
// row, not to the spot where it was grabbed; the stock can be tapped again
// afterwards.
TEST_F(GameManagerInputTest, ACardGrabbedOnItsWayReturnsToItsPlaceInTheRow)
{
    StartMainPlay();
    Lay({ "s05", "s09" }, { "h07" }, { "h01" }, { "d10" });
    const std::string next = MeHand().Child(0)->Name();
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    Run().PointerTo(ExposedPoint(next));
    Run().Down();
    Run().Frames(1);
    ASSERT_EQ(Gm()->dragObject, engine::NodeHandle(&Card(next)));
    Run().PointerTo(At(next)); // still where it was caught: released over no pile
    Run().Up();
    Run().Frames(1);
    Run().Seconds(0.3);
    EXPECT_EQ(Card(next).LocalPosition(), (engine::Vec3 { 150, -800, -0.1f }));
    Run().Tap(ME_STOCK);
    Run().Seconds(0.3);
    EXPECT_EQ(MeOpen().ChildCount(), 4u);
}

// The deal of seed 1 gives the human a row with the 8 of spades third. A
// misfit taken hold of again while it slides back, and missed again, comes
// to rest on its place in the row, not where it was caught.
TEST_F(GameManagerInputTest, AMisfitCaughtOnItsWayBackStillComesToRestInTheRow)
{
    StartMainPlay(1);
    ASSERT_EQ(Names(MeOpen())[2], "s08");
    DragCard("s08", NO_PILE);
    Run().Frames(5);
    ASSERT_TRUE(Scene().Tweens().IsMoving(Card("s08")));
    DragCard("s08", NO_PILE);
    Run().Seconds(0.3);
    EXPECT_EQ(Gm()->dragMode, 0);
    EXPECT_EQ(Card("s08").LocalPosition(), (engine::Vec3 { 75, -800, -0.1f }));
}

// The human's restart card lay on a card of its own rank; once the opponent
// plays on the other pile it is handed back. Caught while it slides into the
// row, it stays with the pointer through the row's layout; missed, it comes
// to rest on its place at the end of the row.
TEST_F(GameManagerInputTest, AHandedBackCardCaughtOnItsWayComesToRestInTheRow)
{
    StartMainPlay();
    Lay({ "s09", "s12", "c03" }, { "h02", "h09" }, { "h01" }, { "d05", "s05" }, -1, 0);
    for (int frame = 0; frame < 200 && Card("s05").Parent() != &MeOpen(); ++frame)
        Run().Frames(1);
    ASSERT_EQ(Card("s05").Parent(), &MeOpen());
    Run().Frames(3);
    DragCard("s05", NO_PILE, [&] {
        for (int frame = 0; frame < 20; ++frame) {
            Run().Frames(1);
            ASSERT_EQ(Card("s05").LocalPosition().x, NO_PILE.x) << frame;
        }
    });
    Run().Seconds(0.3);
    EXPECT_EQ(Gm()->dragMode, 0);
    EXPECT_EQ(Card("s05").LocalPosition(), (engine::Vec3 { 225, -800, -0.15f }));
    EXPECT_EQ(Card("c03").LocalPosition(), (engine::Vec3 { 75, -800, -0.1f }));
}

// A card taken hold of while it still comes out of the stock, by its part
// over bare table, stops there and follows the pointer from the frame it is
// grabbed. Let go over empty table before its slide would have ended, it is
// let go at once and comes to rest on its place in the row.
TEST_F(GameManagerInputTest, ACardCaughtComingOutOfTheStockFollowsThePointerAtOnce)
{
    StartMainPlay();
    Lay({ "s05", "s09", "s12" }, { "h07" }, { "h01" }, { "d10" });
    const std::string next = MeHand().Child(0)->Name();
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    ASSERT_GT(Card(next).LocalPosition().x + 70.0f, ME_STOCK.x - 70.0f); // still over the stock, in part
    Run().PointerTo(ExposedPoint(next));
    Run().Down();
    for (const engine::Vec2 to : { engine::Vec2 { 300, -600 }, engine::Vec2 { 100, -300 }, EMPTY_TABLE }) {
        Run().Frames(1);
        ASSERT_EQ(Gm()->dragObject, engine::NodeHandle(&Card(next)));
        Run().PointerTo(to);
        Run().Frames(1);
        EXPECT_EQ(Card(next).LocalPosition().x, to.x);
        EXPECT_EQ(Card(next).LocalPosition().y, to.y);
    }
    Run().Up();
    Run().Frames(1);
    EXPECT_EQ(Gm()->dragMode, 0);
    EXPECT_FALSE(Card(next).DrawOnTop());
    Run().Seconds(0.3);
    EXPECT_EQ(Card(next).LocalPosition(), (engine::Vec3 { 225, -800, -0.15f }));
}

// A row laid out while a misfit slides back (here a card joins it, as a
// take-back does) is laid out again once the misfit has arrived, so no card
// ends up hidden under a neighbour; without a layout meanwhile the misfit
// simply returns to where it was pressed.
TEST_F(GameManagerInputTest, ARowLaidOutUnderASlidingMisfitIsLaidOutAgain)
{
    StartMainPlay();
    Lay({ "s05", "s09", "s03" }, { "h07" }, { "h01" }, { "d10" });
    DragCard("s05", NO_PILE);
    Card("s12").SetParent(&MeOpen());
    Gm()->InitPositionHand(Data::PLAYER_TYPE_ME);
    Run().Seconds(0.3);
    const float xs[] = { -225, -75, 75, 225 };
    for (size_t i = 0; i < MeOpen().ChildCount(); ++i)
        EXPECT_EQ(MeOpen().Child(i)->LocalPosition().x, xs[i]) << MeOpen().Child(i)->Name();
}

// Each routine makes its own full-row test, so two draws started together
// into a row of three bring one card; a draw from an empty stock waits a
// frame and changes nothing. The end of a draw clears the opponent's wait
// (which the opponent, with a card to play, leaves alone meanwhile).
TEST_F(GameManagerInputTest, TheDrawRoutineTestsForAFullRowAndAnEmptyStock)
{
    StartMainPlay();
    Lay({ "s02", "s05", "s09" }, { "h02" }, { "h01" }, { "d10" });
    Gm()->StartRoutine(Gm()->MoveHandToOpen(Gm()->goPlayerMeHand, Gm()->goPlayerMeOpen, 1));
    Gm()->StartRoutine(Gm()->MoveHandToOpen(Gm()->goPlayerMeHand, Gm()->goPlayerMeOpen, 1));
    EXPECT_EQ(MeOpen().ChildCount(), 4u);
    Gm()->waitGetTimer = 123.0;
    Run().Seconds(0.3);
    EXPECT_EQ(Gm()->waitGetTimer, 0.0);

    Lay({ "s02", "s05", "s09" }, { "h02" }, { "h01" }, { "d10" }, 0);
    Gm()->waitGetTimer = 123.0;
    Gm()->StartRoutine(Gm()->MoveHandToOpen(Gm()->goPlayerMeHand, Gm()->goPlayerMeOpen, 1));
    Run().Frames(2);
    EXPECT_EQ(MeOpen().ChildCount(), 3u);
    EXPECT_EQ(Gm()->waitGetTimer, 123.0);
}

} // namespace

namespace {

// A collider on a node just below the scene root (no pile, no side above
// it) lies nearest under the pointer: the handlers read its parents' names
// and find none, so nothing is held, drawn or put, and nothing breaks.
TEST_F(GameManagerInputTest, AColliderWithoutPileOrSideAboveItIsIgnored)
{
    StartMatch();
    engine::Node* stray = Scene().CreateNode("Stray");
    stray->SetLocalPosition({ 0, 0, -5 });
    stray->AddComponent<engine::BoxCollider2D>()->SetSize({ 4000, 4000 });
    Run().Tap(ME_STOCK);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::start);

    stray->SetActive(false);
    Run().Tap(ME_STOCK);
    Run().Frames(2);
    ASSERT_EQ(Gm()->GetState(), GameManager::State::main);
    LayPlayable();
    stray->SetActive(true);
    const size_t stock = MeHand().ChildCount();
    DragCard("s02", PILE0);
    Run().Tap(ME_STOCK);
    Run().Seconds(0.3);
    EXPECT_EQ(Gm()->dragMode, 0);
    EXPECT_EQ(Card("s02").Parent(), &MeOpen());
    EXPECT_EQ(MeHand().ChildCount(), stock);
}

} // namespace
