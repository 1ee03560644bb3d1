#include "DataGameRecord.h"
#include "GameManager.h"
#include "GameRecordManager.h"
#include "MainManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"

#include <algorithm>

// Called once per match when the result panel opens. Neither side is out
// only after the debug finish: then only the block counts are added.
void GameManager::DrawVictoryOrDefeat()
{
    const MatchResult::Outcome outcome = DecideOutcome();
    ShowNode(goGameEndWin, outcome == MatchResult::Outcome::Win);
    ShowNode(goGameEndLose, outcome == MatchResult::Outcome::Lose);
    ShowNode(goGameEndDraw, outcome == MatchResult::Outcome::Draw);
    MatchResult::Record(outcome, PlayCounts(outcome), GetScene().Store());
}

// A side is out when its stock and row are both empty.
MatchResult::Outcome GameManager::DecideOutcome() const
{
    const bool isMeOut = goPlayerMeOpen->ChildCount() == 0 && goPlayerMeHand->ChildCount() == 0;
    const bool isEnemyOut = goPlayerEnemyOpen->ChildCount() == 0 && goPlayerEnemyHand->ChildCount() == 0;
    if (isMeOut && isEnemyOut)
        return MatchResult::Outcome::Draw;
    if (isMeOut)
        return MatchResult::Outcome::Win;
    if (isEnemyOut)
        return MatchResult::Outcome::Lose;
    return MatchResult::Outcome::Undecided;
}

// The margin is a win's only.
MatchResult::Counts GameManager::PlayCounts(MatchResult::Outcome outcome) const
{
    return { deterCounter, deteredCounter, std::max(putMeLeftMax, putMeRightMax),
        outcome == MatchResult::Outcome::Win ? GetMaximumDifferenceWin() : 0 };
}

void GameManager::ProcRecord(int index, int value)
{
    MatchResult::ProcRecord(*GameRecordManager::Instance(), index, value);
}

// The margin of a win: every card the opponent still holds, stock and row.
int GameManager::GetMaximumDifferenceWin() const
{
    return static_cast<int>(goPlayerEnemyHand->ChildCount() + goPlayerEnemyOpen->ChildCount());
}

void GameManager::OnRetry()
{
    ShowNode(goGameEnd, false);
    state = State::init;
    localState = 0;
    ProcRecord(DataGameRecord::RECORD_TOTAL_PLAY, 1);
    GameRecordManager::Instance()->Save();
}

// However the match is left, the title lets the screen dim again.
void GameManager::OnTitle()
{
    GetScene().System().SetScreenWake(engine::ScreenWake::MayDim);
    MainManager::Instance()->state = MainManager::State::Title;
    GetNode().Destroy();
}
