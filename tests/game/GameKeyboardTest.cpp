#include "GameKeyboard.h"
#include "DataGameRecord.h"
#include "MatchFixture.h"
#include "SelfPlay/MatchAudit.h"
#include "engine/core/KeyboardFocus.h"

namespace {

using engine::Key;

// The match played from the keyboard: each key becomes the pointer's press,
// slide and release, so what the match controller sees is a drag or a tap.
class GameKeyboardTest : public MatchFixture {
protected:
    // Presses the key, then runs until what it planned is done.
    void Press(Key key, bool repeat = false)
    {
        Run().Key({ key, false, repeat });
        for (int i = 0; i < 20 && Scene().PlannedPointer().IsRunning(); ++i)
            Run().Frames(1);
    }
    GameKeyboard& Keys() { return *Gm()->GetNode().GetComponent<GameKeyboard>(); }
    std::string Highlighted() { return Keys().goHighlighted ? Keys().goHighlighted->Name() : "(none)"; }
    // The path of the button in the keyboard focus.
    std::string Focused()
    {
        const engine::Node* focused = Scene().FindFirst<engine::KeyboardFocus>()->Focused();
        return focused ? focused->Path() : "(none)";
    }
    // The shown highlight: the card it rides on, or nullptr.
    const engine::Node* HighlightShownOn()
    {
        const engine::Node* shown = nullptr;
        for (size_t i = 0; i < MeOpen().ChildCount(); ++i)
            if (const engine::Node* mark = MeOpen().Child(i)->FindChild("RowHighlight"); mark && mark->ActiveSelf())
                shown = MeOpen().Child(i);
        return shown;
    }
    // With both stocks emptied onto pile 0, every card of the piles lies at
    // its pile, so none is left lying over the row where it was.
    void LayWithoutStocks(const Cards& meOpen, const Cards& enemyOpen, const Cards& drop0, const Cards& drop1)
    {
        Lay(meOpen, enemyOpen, drop0, drop1, 0, 0);
        for (int dir : { 0, 1 })
            for (size_t i = 0; i < Drop(dir).ChildCount(); ++i)
                Drop(dir).Child(i)->SetLocalPosition({ 0, 0, -0.02f * static_cast<float>(i) });
    }
    bool IsOnTop(const std::string& card, int dir)
    {
        return !Names(Drop(dir)).empty() && Names(Drop(dir)).back() == card;
    }
};

// s02 fits pile 0 (on a 3), c05 pile 1 (on a 6); the opponent has nothing
// that fits and nothing to draw.
TEST_F(GameKeyboardTest, ZAndXPutTheHighlightedCardOnTheirPileAsADragWould)
{
    StartMainPlay();
    Lay({ "s02", "c05", "s09", "c13" }, { "h09", "d09" }, { "h03" }, { "d06" }, -1, 0);
    Press(Key::Z);
    EXPECT_TRUE(IsOnTop("s02", 0));
    EXPECT_EQ(Gm()->drop0Trumps.back(), "s02");
    EXPECT_EQ(Gm()->drop0Player.back(), Data::PLAYER_TYPE_ME);
    EXPECT_EQ(Gm()->putMeLeft, 1);
    EXPECT_EQ(Highlighted(), "c05"); // the card that took its place
    Press(Key::X);
    EXPECT_TRUE(IsOnTop("c05", 1));
    EXPECT_EQ(Gm()->putMeRight, 1);
    EXPECT_EQ(Names(MeOpen()), (Cards { "s09", "c13" }));
    // The rest of the row keeps its places, gaps and all, as after a drag.
    EXPECT_EQ(Card("s09").LocalPosition().x, 75.0f);
}

TEST_F(GameKeyboardTest, AMisfitSlidesBackHighlightedAndCountsAsBlockedJustAfterTheOpponent)
{
    StartMainPlay();
    Lay({ "s07", "c05" }, { "h09" }, { "h03" }, { "d06" }, -1, 0);
    // The opponent covered pile 0 a moment before the release comes.
    Gm()->enemyDropLeftTime = Now() + 0.1;
    Press(Key::Z);
    EXPECT_EQ(Gm()->deteredCounter, 1);
    EXPECT_TRUE(IsOnTop("h03", 0));
    EXPECT_EQ(Gm()->drop0Trumps, (Cards { "h03" }));
    EXPECT_EQ(Highlighted(), "s07");
    Run().Seconds(0.3);
    EXPECT_EQ(Card("s07").LocalPosition(), (engine::Vec3 { -75, -800, 0 }));
    EXPECT_EQ(HighlightShownOn(), &Card("s07"));
}

TEST_F(GameKeyboardTest, TheHighlightFollowsTheRowAsItChanges)
{
    StartMainPlay();
    Lay({ "s02", "s04", "s06" }, { "h07" }, { "h05" }, { "d10" }, -1, 0);
    std::vector<std::string> walked;
    for (Key key : { Key::Right, Key::Right, Key::Right, Key::Left, Key::Left, Key::Left }) {
        Press(key);
        walked.push_back(Highlighted());
    }
    EXPECT_EQ(walked, (Cards { "s04", "s06", "s06", "s04", "s02", "s02" })); // the ends stop it
    EXPECT_EQ(HighlightShownOn(), &Card("s02"));

    const std::string drawn = MeHand().Child(0)->Name();
    Press(Key::Space); // a draw: the new card comes in at the right end
    Run().Seconds(0.3);
    EXPECT_EQ(Names(MeOpen()).back(), drawn);
    EXPECT_EQ(Highlighted(), "s02");
    Press(Key::Right);
    // A card handed back joins at the end: one from the stock that fits the 10.
    std::string handedBack;
    for (const char* name : { "c09", "s09", "c11", "s11" })
        if (handedBack.empty() && Card(name).Parent() == &MeHand())
            handedBack = name;
    Card(handedBack).SetParent(&MeOpen());
    Gm()->InitPositionHand(Data::PLAYER_TYPE_ME);
    Run().Frames(1);
    EXPECT_EQ(Highlighted(), "s04");
    EXPECT_EQ(HighlightShownOn(), &Card("s04"));

    Press(Key::Z); // s04 on the 5: the card after it takes its place
    EXPECT_TRUE(IsOnTop("s04", 0));
    EXPECT_EQ(Highlighted(), "s06");
    for (int i = 0; i < 5; ++i)
        Press(Key::Right);
    EXPECT_EQ(Highlighted(), handedBack);
    Press(Key::X); // the last card goes on the 10: the one before it is the last now
    EXPECT_TRUE(IsOnTop(handedBack, 1));
    EXPECT_EQ(Highlighted(), Names(MeOpen()).back());
}

// The opening card and a stall's restart card are put out by tapping:
// Space on the stock, or, when the stock is empty, Z on the row card.
TEST_F(GameKeyboardTest, SpaceAndZPutOutTheRestartCard)
{
    StartMatch();
    Press(Key::Space);
    Run().Frames(2);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::main);
    EXPECT_EQ(Gm()->drop1Player, (std::vector<int> { Data::PLAYER_TYPE_ME }));

    LayWithoutStocks({ "s05", "c05" }, { "h05", "d05" }, { "h09" }, { "d09" });
    ASSERT_NO_FATAL_FAILURE(UntilState(GameManager::State::main, 3));
    Press(Key::Right);
    Press(Key::Space); // nothing in the stock to tap
    EXPECT_EQ(Gm()->localState, 3);
    Press(Key::Z);
    EXPECT_TRUE(IsOnTop("c05", 1)); // a restart card always goes to the right
    EXPECT_EQ(Gm()->localState, 1);
    EXPECT_EQ(Highlighted(), "s05");
}

TEST_F(GameKeyboardTest, EnterTapsThePanelsAwayAndPressesTheFocusedResultButton)
{
    StartMainPlay(1, 0, false);
    Press(Key::Right);
    Gm()->DebugGame(1);
    ASSERT_NO_FATAL_FAILURE(UntilState(GameManager::State::finish, 1));
    Press(Key::Enter); // the quiet second: a tap would do nothing either
    EXPECT_EQ(Gm()->GetState(), GameManager::State::finish);
    ASSERT_NO_FATAL_FAILURE(UntilState(GameManager::State::finish, 2));
    Press(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(UntilState(GameManager::State::thanks, 2));
    Press(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(UntilState(GameManager::State::end, 1));
    Run().Frames(1);
    EXPECT_EQ(Focused(), "GameManager/Scene/UI/GameEnd/ButtonOneMore");
    Press(Key::Enter);
    Run().Frames(2);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::start);
}

// The advert lies over the result panel: no button of it is in reach until
// the advert's close button unlocks, and Enter closes it.
TEST_F(GameKeyboardTest, TheResultPanelIsOutOfReachUnderTheAdvert)
{
    withAdvert = true;
    StartMainPlay();
    Press(Key::Right);
    Gm()->DebugGame(1);
    ASSERT_NO_FATAL_FAILURE(UntilState(GameManager::State::finish, 2));
    Press(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(UntilState(GameManager::State::end, 1));
    Run().Frames(1);
    EXPECT_EQ(Focused(), "(none)");
    Press(Key::Enter);
    Run().Seconds(3.1);
    EXPECT_EQ(Focused(), "ReelbreakInterstitial/Overlay/CloseButton");
    Press(Key::Enter);
    Run().Frames(2);
    EXPECT_EQ(Focused(), "GameManager/Scene/UI/GameEnd/ButtonOneMore");
    EXPECT_EQ(Gm()->GetState(), GameManager::State::end);
    Press(Key::Enter);
    Run().Frames(2);
    EXPECT_EQ(Gm()->GetState(), GameManager::State::start);
}

// The debug panel's button is the one button in reach during play, so the
// focus sits on it; Space still taps the stock.
TEST_F(GameKeyboardTest, TheMatchsOwnKeysAreLeftAloneByTheFocusOnTheDebugButton)
{
    sceneOverrides = R"({"MainManager": {"MainManager": {"isDebug": true}}})";
    StartMainPlay();
    Lay({ "s02", "s05", "s09" }, { "h07" }, { "h01" }, { "d10" }, -1, 0);
    Press(Key::Right);
    Run().Frames(1);
    EXPECT_EQ(Focused(), "GameManager/Scene/UI/Debug/Button");
    Press(Key::Space);
    Run().Seconds(0.3);
    EXPECT_EQ(MeOpen().ChildCount(), 4u);
    EXPECT_EQ(Gm()->localState, 1);
    EXPECT_EQ(Highlighted(), "s05");
}

// While the match asks whether to leave it, the keys are the question's:
// the focus starts on CANCEL (the answer on the right, as in the settings'
// question), Z and X reach no card and the highlight goes, Tab and the
// arrows go round the answers only, and Space or Enter presses the one in
// focus. The debug button under the question is out of reach.
TEST_F(GameKeyboardTest, TheQuestionToLeaveTakesTheKeys)
{
    sceneOverrides = R"({"MainManager": {"MainManager": {"isDebug": true}}})";
    StartMainPlay();
    Lay({ "s02", "s05", "s09" }, { "h07" }, { "h01" }, { "d10" }, -1, 0);
    Press(Key::Right);
    Run().Back();
    Run().Frames(2);
    ASSERT_TRUE(Gm()->IsLeaveConfirmOpen());
    EXPECT_EQ(Focused(), "GameManager/Scene/UI/LeaveConfirm/ButtonCancel");
    EXPECT_EQ(HighlightShownOn(), nullptr);
    Press(Key::Left);
    EXPECT_EQ(Focused(), "GameManager/Scene/UI/LeaveConfirm/ButtonYes");
    Press(Key::Z);
    Run().Frames(5);
    EXPECT_EQ(Names(Drop(0)).back(), "h01");
    EXPECT_EQ(MeOpen().ChildCount(), 3u);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "GameManager/Scene/UI/LeaveConfirm/ButtonCancel");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "GameManager/Scene/UI/LeaveConfirm/ButtonYes");
    Run().Key({ Key::Tab, true, false });
    EXPECT_EQ(Focused(), "GameManager/Scene/UI/LeaveConfirm/ButtonCancel");
    Press(Key::Space);
    Run().Frames(2);
    EXPECT_FALSE(Gm()->IsLeaveConfirmOpen());
    EXPECT_EQ(Highlighted(), "s05");
    EXPECT_EQ(HighlightShownOn(), &Card("s05"));
    Press(Key::Z); // s05 fits neither pile: it goes and slides back
    Run().Seconds(0.3);
    EXPECT_EQ(Names(Drop(0)).back(), "h01");
    EXPECT_EQ(Gm()->GetState(), GameManager::State::main);
}

TEST_F(GameKeyboardTest, TheHighlightShowsWhileTheKeyboardIsInUse)
{
    StartMainPlay();
    EXPECT_EQ(HighlightShownOn(), nullptr);
    Press(Key::Right);
    EXPECT_EQ(HighlightShownOn(), &Card(Highlighted()));
    Run().Tap(EMPTY_TABLE); // the player's own hand
    EXPECT_EQ(HighlightShownOn(), nullptr);
}

// A player with nothing but the keys, like a person at the screen: it reads
// the table, walks the highlight to a card that fits and puts it on its
// pile, draws with Space when nothing fits, puts out restart cards, taps the
// panels away with Enter and takes the next match with Enter on the result
// panel. The table is checked as the soak checks it after every frame.
class GameKeyboardPlayTest : public GameKeyboardTest, public ::testing::WithParamInterface<int> {
protected:
    void Act()
    {
        const GameManager::State state = Gm()->GetState();
        const int step = Gm()->localState;
        if ((state == GameManager::State::start && step == 0) || (state == GameManager::State::main && step == 3))
            Press(MeHand().ChildCount() > 0 ? Key::Space : Key::Z);
        else if ((state == GameManager::State::finish || state == GameManager::State::thanks) && step == 2)
            Press(Key::Enter);
        else if (state == GameManager::State::main && step == 1)
            Play();
        else
            Run().Frames(1);
    }

    void Play()
    {
        for (size_t i = 0; i < MeOpen().ChildCount(); ++i)
            for (int dir : { 0, 1 })
                if (Gm()->IsDrop(dir, *MeOpen().Child(i))) {
                    while (Keys().highlightIndex != static_cast<int>(i))
                        Press(Keys().highlightIndex < static_cast<int>(i) ? Key::Right : Key::Left);
                    Press(dir == 0 ? Key::Z : Key::X);
                    return;
                }
        if (!Gm()->IsMaxOpen(Data::PLAYER_TYPE_ME))
            Press(Key::Space);
        else
            Run().Frames(1);
    }
};

TEST_P(GameKeyboardPlayTest, WholeMatchesByKeysOnly)
{
    StartMatch(static_cast<uint64_t>(GetParam()) * 104729u, 1, false);
    MainManager::Instance()->gameSpeed = GetParam() % 3;
    MatchAudit audit;
    constexpr int MATCHES = 2;
    int results = 0;
    for (int actions = 0; actions < 40000 && results < MATCHES; ++actions) {
        if (Gm()->GetState() == GameManager::State::end && Gm()->localState == 1) {
            if (++results < MATCHES)
                Press(Key::Enter);
            continue;
        }
        Act();
        const std::vector<std::string> problems = audit.Check(Scene());
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    EXPECT_EQ(results, MATCHES);
    const int decided = Record(DataGameRecord::RECORD_WIN) + Record(DataGameRecord::RECORD_LOSE)
        + Record(DataGameRecord::RECORD_DRAW);
    EXPECT_EQ(decided, MATCHES);
    EXPECT_GT(Record(DataGameRecord::RECORD_PUT_KEEP), 0); // cards went out in runs, by keys
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameKeyboardPlayTest, ::testing::Range(1, 5));

} // namespace
