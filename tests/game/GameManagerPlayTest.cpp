#include "DataGameRecord.h"
#include "MatchFixture.h"

#include <set>

namespace {

constexpr const char* RETRY_BUTTON = "GameManager/Scene/UI/GameEnd/ButtonOneMore";

// Whole matches played through the pointer only, as a player would: the
// opening and restart cards by tapping, plays by dragging a fitting row card
// onto its pile, draws by tapping the stock, the panels tapped away, and the
// retry button for the next match. After every action the table must hold
// its 52 cards exactly once, and the pile records must match the piles.
class GameManagerPlayTest : public MatchFixture, public ::testing::WithParamInterface<int> {
protected:
    void Act()
    {
        const GameManager::State state = Gm()->GetState();
        const int step = Gm()->localState;
        const bool isRestart
            = (state == GameManager::State::start && step == 0) || (state == GameManager::State::main && step == 3);
        if (isRestart)
            Run().Tap(MeHand().ChildCount() > 0 ? ME_STOCK : At(MeOpen().Child(0)->Name()));
        else if ((state == GameManager::State::finish || state == GameManager::State::thanks) && step == 2)
            Run().Tap(EMPTY_TABLE);
        else if (state == GameManager::State::main && step == 1)
            Play();
        else
            Run().Frames(1);
    }

    void Play()
    {
        for (size_t i = 0; i < MeOpen().ChildCount(); ++i) {
            const engine::Node& card = *MeOpen().Child(i);
            for (int dir : { 0, 1 })
                if (Gm()->IsDrop(dir, card)) {
                    Run().Drag(At(card.Name()), dir == 0 ? PILE0 : PILE1, 6);
                    return;
                }
        }
        if (!Gm()->IsMaxOpen(1))
            Run().Tap(ME_STOCK);
        else
            Run().Frames(1);
    }

    void ExpectWholeTable()
    {
        if (Gm()->GetState() == GameManager::State::init)
            return;
        std::set<std::string> names;
        for (engine::Node* pile : { &MeHand(), &MeOpen(), &EnemyHand(), &EnemyOpen(), &Drop(0), &Drop(1) })
            for (const std::string& name : Names(*pile))
                names.insert(name);
        ASSERT_EQ(names.size(), 52u);
        ASSERT_EQ(CardNodeCount(), 52u);
        ASSERT_EQ(Gm()->drop0Trumps, Names(Drop(0)));
        ASSERT_EQ(Gm()->drop1Trumps, Names(Drop(1)));
        ASSERT_EQ(Gm()->drop0Player.size(), Gm()->drop0Trumps.size());
        ASSERT_EQ(Gm()->drop1Player.size(), Gm()->drop1Trumps.size());
    }
};

TEST_P(GameManagerPlayTest, MatchesRunToTheirEnd)
{
    StartMatch(static_cast<uint64_t>(GetParam()) * 7919u, 1, false);
    MainManager::Instance()->gameSpeed = GetParam() % 3;
    constexpr int MATCHES = 3;
    int results = 0;
    for (int actions = 0; actions < 60000 && results < MATCHES; ++actions) {
        if (Gm()->GetState() == GameManager::State::end && Gm()->localState == 1) {
            ++results;
            if (results < MATCHES) {
                ASSERT_TRUE(Run().Click(RETRY_BUTTON));
            }
            continue;
        }
        Act();
        ASSERT_NO_FATAL_FAILURE(ExpectWholeTable());
    }
    EXPECT_EQ(results, MATCHES);
    const int decided = Record(DataGameRecord::RECORD_WIN) + Record(DataGameRecord::RECORD_LOSE)
        + Record(DataGameRecord::RECORD_DRAW);
    EXPECT_EQ(decided, MATCHES);
    EXPECT_EQ(Record(DataGameRecord::RECORD_TOTAL_PLAY), MATCHES - 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameManagerPlayTest, ::testing::Range(1, 7));

} // namespace
