/*
 * Checks the 52-card deck: the mapping between card names and indexes, building the card nodes,
 * shuffling, and changing their pictures, colours and positions. Each test starts a match for its
 * scene, and most then make their own deck on the game manager's node. Such a deck is built by
 * Init and then renamed by Shuffle, which the tests call in that order.
 */
#include "MatchFixture.h"

#include <algorithm>
#include <set>

namespace {

using TrumpClassTest = MatchFixture;

TEST_F(TrumpClassTest, CardNamesMapBackToTheirIndexes)
{
    StartMatch();
    const GameManager::TrumpClass& deck = *Gm()->gameTrump;
    // An index is the suit's place in s, c, h, d times 13, plus the card number less one: "h05"
    // gives 2 * 13 + 4 = 30. Unknown names, wrong case and the empty string give -1.
    const std::vector<std::pair<std::string, int>> cases {
        { "s01", 0 },
        { "s13", 12 },
        { "c01", 13 },
        { "c13", 25 },
        { "h01", 26 },
        { "h05", 30 },
        { "d13", 51 },
        { "z01", -1 },
        { "S01", -1 },
        { "Drop0", -1 },
        { "", -1 },
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(deck.GetTrumpNumber(name), index) << name;
    // The remainder drops the suit: 26 % 13 is 0, an ace, and 25 % 13 is 12, a king.
    EXPECT_EQ(deck.GetTrumpNumber("h01") % Data::TRUMP_KIND, Data::TRUMP_ACE);
    EXPECT_EQ(deck.GetTrumpNumber("c13") % Data::TRUMP_KIND, Data::TRUMP_KING);
}

TEST_F(TrumpClassTest, BeforeTheFirstDealNoNameIsACard)
{
    StartMatch();
    GameManager::TrumpClass fresh(Gm()->GetNode());
    // Looking a name up fails until Init has run, while turning an index into a name already
    // works.
    EXPECT_EQ(fresh.GetTrumpNumber("s01"), -1);
    EXPECT_EQ(fresh.trumpFaceDownName, "z01");
    EXPECT_EQ(fresh.GetTrumpFileName(30), "h05");
}

// Init builds 52 face-down nodes in name order under the given node; a
// shuffle of no passes still renames, to the same names.
TEST_F(TrumpClassTest, InitBuildsFaceDownCardsInNameOrder)
{
    StartMatch();
    GameManager::TrumpClass deck(Gm()->GetNode());
    deck.Init("Scene/Information");
    deck.Shuffle(0);
    const engine::Node& parent = Node("Scene/Information");
    ASSERT_EQ(parent.ChildCount(), 53u); // the information arrow, then the cards
    for (int i = 0; i < Data::TRUMP_MAX; ++i) {
        const engine::Node& card = *parent.Child(static_cast<size_t>(i) + 1);
        EXPECT_EQ(card.Name(), deck.GetTrumpFileName(i));
        EXPECT_EQ(deck.GetTrumpForGame(i), i);
        EXPECT_EQ(card.GetComponent<engine::Image>()->PicturePath(), "Trumps/z01");
        EXPECT_EQ(card.Size(), (engine::Vec2 { 140, 200 }));
    }
}

TEST_F(TrumpClassTest, EveryShuffleIsAPermutationAndNamesFollowIt)
{
    StartMatch();
    GameManager::TrumpClass deck(Gm()->GetNode());
    for (int passes : { 1, 3, 1000 }) {
        deck.Init("Scene/Information");
        deck.Shuffle(passes);
        // A set drops duplicates, so 52 names at the end mean that no card was lost or doubled by
        // the shuffle.
        std::set<std::string> names;
        for (int no = 0; no < Data::TRUMP_MAX; ++no) {
            const engine::Node& card = *deck.GetTrumpMaterial()[static_cast<size_t>(no)];
            EXPECT_EQ(card.Name(), deck.GetTrumpFileName(deck.GetTrumpForGame(no)));
            names.insert(card.Name());
        }
        EXPECT_EQ(names.size(), 52u) << passes;
        // GetTrump answers the node at the deal-order position.
        EXPECT_EQ(deck.GetTrump(5), deck.GetTrumpMaterial()[static_cast<size_t>(deck.GetTrumpForGame(5))].Get());
    }
}

// A face keeps the size of the back; the SetSprite family takes the
// picture's own size, and the colour operations touch only the tint.
TEST_F(TrumpClassTest, FacesAndColours)
{
    StartMatch();
    GameManager::TrumpClass deck(Gm()->GetNode());
    deck.Init("Scene/Information");
    engine::Node& card = *deck.GetTrumpMaterial()[0];
    // A size that no picture has makes it visible whether a call keeps the node's size or resets
    // it to the picture's.
    card.SetSize({ 10, 10 });
    EXPECT_EQ(&deck.ChangeSprite(card, 30), &card);
    EXPECT_EQ(card.GetComponent<engine::Image>()->PicturePath(), "Trumps/h05");
    EXPECT_EQ(card.Size(), (engine::Vec2 { 10, 10 }));
    deck.SetSprite(0, 51);
    EXPECT_EQ(card.GetComponent<engine::Image>()->PicturePath(), "Trumps/d13");
    EXPECT_EQ(card.Size(), (engine::Vec2 { 140, 200 }));

    // Cards start fully transparent; the two colour calls after this also bring alpha back to 1.
    deck.InitTrumpForGameStart();
    EXPECT_EQ(card.GetComponent<engine::Image>()->GetColor(), (engine::Color { 1, 1, 1, 0 }));
    deck.ChangeColorTrump(0, 0.5f, 0.25f, 0.0f);
    EXPECT_EQ(card.GetComponent<engine::Image>()->GetColor(), (engine::Color { 0.5f, 0.25f, 0.0f, 1 }));
    deck.OpenTrump(0);
    EXPECT_EQ(card.GetComponent<engine::Image>()->GetColor(), (engine::Color { 1, 1, 1, 1 }));
    deck.SetPosition(0, 7, 8);
    EXPECT_EQ(card.LocalPosition(), (engine::Vec3 { 7, 8, 0 }));
}

// A second deal on the same deck builds new nodes and starts from the
// identity order again.
TEST_F(TrumpClassTest, ASecondInitForgetsTheOldNodes)
{
    StartMatch();
    GameManager::TrumpClass deck(Gm()->GetNode());
    deck.Init("Scene/Information");
    deck.Shuffle(10);
    // The handle is kept across the second Init so that the new first node can be told apart from
    // the old one.
    const engine::NodeHandle first = deck.GetTrumpMaterial()[0];
    deck.Init("Scene/Information");
    EXPECT_EQ(deck.GetTrumpMaterial().size(), 52u);
    EXPECT_FALSE(deck.GetTrumpMaterial()[0] == first);
    for (int no = 0; no < Data::TRUMP_MAX; ++no)
        EXPECT_EQ(deck.GetTrumpForGame(no), no);
}

} // namespace
