/*
 * Checks how a match deals, lays out, greys and clears its cards, through the scene nodes that
 * MatchFixture exposes. Each test first starts a match, because the rows and stocks it reads are
 * filled by the deal; tests needing a particular table then replace the dealt cards with Lay.
 * Results are compared as card names, local positions and picture paths, mostly straight after the
 * call and without running a frame, so the layout and clearing calls must take effect before they
 * return.
 */
#include "MatchFixture.h"

#include <algorithm>

namespace {

using GameManagerDealTest = MatchFixture;

// Takes its argument by value, so the caller's list keeps its deal order while the copy is sorted
// for comparison.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// Builds the expected names, 13 per suit letter, with ranks padded to two digits: "cs" gives c01
// to c13 and s01 to s13. The result is sorted because it is compared with a sorted hand.
std::vector<std::string> Suits(const std::string& letters)
{
    std::vector<std::string> names;
    for (const char suit : letters)
        for (int rank = 1; rank <= 13; ++rank)
            names.push_back(std::string(1, suit) + (rank < 10 ? "0" : "") + std::to_string(rank));
    return Sorted(names);
}

// Whatever the shuffle, the human holds the spades and clubs and the
// opponent the hearts and diamonds, four of them face up in each row. Each
// seed deals three times: the first match and two retries on its table.
class GameManagerDealSeedTest : public MatchFixture, public ::testing::WithParamInterface<uint64_t> { };

TEST_P(GameManagerDealSeedTest, EveryDealGivesEachSideItsOwnTwentySixCards)
{
    StartMatch(GetParam());
    for (int deal = 0; deal < 3; ++deal) {
        std::vector<std::string> me = Names(MeHand());
        std::vector<std::string> meRow = Names(MeOpen());
        me.insert(me.end(), meRow.begin(), meRow.end());
        std::vector<std::string> enemy = Names(EnemyHand());
        std::vector<std::string> enemyRow = Names(EnemyOpen());
        enemy.insert(enemy.end(), enemyRow.begin(), enemyRow.end());

        // Comparing whole sorted lists catches a missing, foreign or duplicated card, which the
        // counts below would miss: 4 in the row plus 22 in the stock is 26 either way.
        EXPECT_EQ(Sorted(me), Suits("cs")) << "deal " << deal;
        EXPECT_EQ(Sorted(enemy), Suits("dh")) << "deal " << deal;
        EXPECT_EQ(MeOpen().ChildCount(), 4u);
        EXPECT_EQ(EnemyOpen().ChildCount(), 4u);
        EXPECT_EQ(MeHand().ChildCount(), 22u);
        EXPECT_EQ(EnemyHand().ChildCount(), 22u);
        EXPECT_EQ(Drop(0).ChildCount() + Drop(1).ChildCount(), 0u);
        // The retry deals again on the same table, and one frame runs before the next pass reads
        // the piles.
        Gm()->OnRetry();
        Run().Frames(1);
    }
}

// The upper bound is exclusive: seeds 1 to 8, so 24 deals are checked.
INSTANTIATE_TEST_SUITE_P(Seeds, GameManagerDealSeedTest, ::testing::Range<uint64_t>(1, 9));

TEST_F(GameManagerDealTest, TheFirstTableIsLaidOutGreyedAndFaceUpInTheRows)
{
    StartMatch(3);
    const float xs[] = { -225, -75, 75, 225 };
    for (size_t i = 0; i < 4; ++i) {
        const engine::Node& mine = *MeOpen().Child(i);
        const engine::Node& theirs = *EnemyOpen().Child(i);
        // Neighbours are 150 apart around x = 0, and each card lies 0.05 nearer than the one to
        // its left, so the fourth is at z = -0.15.
        EXPECT_EQ(mine.LocalPosition(), (engine::Vec3 { xs[i], -800, static_cast<float>(i) * -0.05f }));
        EXPECT_EQ(theirs.LocalPosition(), (engine::Vec3 { xs[i], 800, static_cast<float>(i) * -0.05f }));
        // Before play begins only the human's row is greyed; the opponent's keeps full white.
        EXPECT_EQ(mine.GetComponent<engine::Image>()->GetColor(), (engine::Color { 0.15f, 0.15f, 0.15f, 1 }));
        EXPECT_EQ(theirs.GetComponent<engine::Image>()->GetColor(), (engine::Color { 1, 1, 1, 1 }));
        EXPECT_EQ(mine.GetComponent<engine::Image>()->PicturePath(), "Trumps/" + mine.Name());
    }
    for (size_t i = 0; i < MeHand().ChildCount(); ++i) {
        // Stock cards all lie at their parent's origin and show the shared back.
        EXPECT_EQ(MeHand().Child(i)->LocalPosition(), (engine::Vec3 {}));
        EXPECT_EQ(MeHand().Child(i)->GetComponent<engine::Image>()->PicturePath(), "Trumps/z01");
    }
    EXPECT_TRUE(Gm()->goGameStart->ActiveSelf());
    EXPECT_FALSE(Gm()->goGameDrop->ActiveSelf());
    EXPECT_FALSE(Gm()->goDebug->ActiveSelf());
    EXPECT_FALSE(Gm()->goGameDropArrow->ActiveSelf());
    EXPECT_FALSE(Gm()->goGameInformationArrow->ActiveSelf());
}

// A card back whose file claims 60000 × 60000 pixels (a damaged install) is
// a broken picture: the cards keep their rectangle, so the stock is where
// the player taps and the opening plays as ever.
TEST_F(GameManagerDealTest, ACardBackClaimingAHugeSizeKeepsTheCardsRectangle)
{
    // The picture has to be in place before the match starts, since the complaint is captured
    // during that start.
    world.WritePicture("Trumps/z01", 60000, 60000);
    ::testing::internal::CaptureStderr();
    StartMainPlay(3);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(MeHand().Child(0)->Size(), (engine::Vec2 { 140, 200 }));
    // Many cards share this back, yet the complaint may be printed only once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("Trumps/z01.png claims 60000 x 60000 pixels"), std::string::npos) << said;
}

// Rows of one to four cards are centred 150 apart; a longer row, which only
// a take-back makes, is spread over the same width, nearer card by card.
TEST_F(GameManagerDealTest, RowLayoutsForOneToFiveCards)
{
    StartMainPlay();
    const std::vector<std::vector<float>> layouts {
        { 0 },
        { -75, 75 },
        { -150, 0, 150 },
        { -225, -75, 75, 225 },
        { -225, -112.5f, 0, 112.5f, 225 },
    };
    const std::vector<std::string> cards { "s02", "s03", "s04", "s05", "s06" };
    for (const std::vector<float>& xs : layouts) {
        // Takes the first xs.size() names, so the five passes lay rows of one to five cards.
        Lay(Cards(cards.begin(), cards.begin() + static_cast<long>(xs.size())), {}, { "h10" }, { "d10" });
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_EQ(
                MeOpen().Child(i)->LocalPosition(), (engine::Vec3 { xs[i], -800, static_cast<float>(i) * -0.05f }))
                << xs.size() << " cards, card " << i;
    }
}

TEST_F(GameManagerDealTest, EachSideCodeLaysOutOnlyItsOwnSide)
{
    StartMainPlay();
    Lay({ "s02", "s03" }, { "h02", "h03" }, { "h10" }, { "d10" });
    // Code 1 is the human, 16 the opponent and 17 (1 + 16) both; each pair says whether the
    // human's and the opponent's cards should move.
    const std::vector<std::pair<int, std::pair<bool, bool>>> cases { { 1, { true, false } }, { 16, { false, true } },
        { 17, { true, true } } };
    for (const auto& [type, moved] : cases) {
        // Every case puts a row card and a stock card of each side back on a marker position that
        // no layout produces, so a move left from the previous case cannot count.
        for (engine::Node* card : { &Card("s02"), &Card("h02"), MeHand().Child(0), EnemyHand().Child(0) })
            card->SetLocalPosition({ 1, 2, 3 });
        Gm()->InitPositionHand(type);
        EXPECT_EQ(Card("s02").LocalPosition() != (engine::Vec3 { 1, 2, 3 }), moved.first) << type;
        EXPECT_EQ(MeHand().Child(0)->LocalPosition() != (engine::Vec3 { 1, 2, 3 }), moved.first) << type;
        EXPECT_EQ(Card("h02").LocalPosition() != (engine::Vec3 { 1, 2, 3 }), moved.second) << type;
        EXPECT_EQ(EnemyHand().Child(0)->LocalPosition() != (engine::Vec3 { 1, 2, 3 }), moved.second) << type;
    }
}

TEST_F(GameManagerDealTest, GreyingTouchesOnlyTheCardsInTheRowNow)
{
    StartMainPlay();
    Lay({}, {}, { "h10" }, { "d10" });
    Gm()->SetOpenColor(false); // an empty row: nothing to do
    // Joining the row does not grey a card by itself; it stays white until the next SetOpenColor
    // call.
    Card("s02").SetParent(&MeOpen());
    EXPECT_EQ(Card("s02").GetComponent<engine::Image>()->GetColor(), (engine::Color { 1, 1, 1, 1 }));
    Gm()->SetOpenColor(false);
    EXPECT_EQ(Card("s02").GetComponent<engine::Image>()->GetColor(), (engine::Color { 0.15f, 0.15f, 0.15f, 1 }));
}

TEST_F(GameManagerDealTest, ClearingTheTableEmptiesEveryPileAtOnce)
{
    StartMainPlay();
    Gm()->DestoryTable();
    Gm()->DestoryPlayer();
    // No frame has run since the two calls, so card nodes whose removal waited for the frame's end
    // would still be counted.
    EXPECT_EQ(CardNodeCount(), 0u);
    Gm()->DestoryTable(); // on empty piles: nothing
    Gm()->DestoryPlayer();
    EXPECT_EQ(CardNodeCount(), 0u);
}

} // namespace
