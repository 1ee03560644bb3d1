#include "DataGameRecord.h"
#include "GameManager.h"
#include "GameRecordManager.h"
#include "MainManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"

#include <algorithm>
#include <limits>

namespace {

// A streak edited up to the 32-bit limit stays there instead of wrapping
// round to a negative number.
int OneMore(int streak) { return streak < std::numeric_limits<int>::max() ? streak + 1 : streak; }

// The statistics and the streaks of a match land in one write, so a crash
// in between can never leave one more win beside an unchanged streak.
void SaveResult(GameRecordManager& records, const MainManager& mainManager, engine::KeyValueStore& store)
{
    engine::KeyValueStore::Batch batch = records.SaveBatch();
    for (auto& entry : mainManager.SaveBatch(1))
        batch.push_back(std::move(entry));
    store.SetInts(batch);
}

} // namespace

// Called once per match when the result panel opens. Neither side is out
// only after the debug finish: then only the block counts are added.
void GameManager::DrawVictoryOrDefeat()
{
    const bool isMeOut = goPlayerMeOpen->ChildCount() == 0 && goPlayerMeHand->ChildCount() == 0;
    const bool isEnemyOut = goPlayerEnemyOpen->ChildCount() == 0 && goPlayerEnemyHand->ChildCount() == 0;
    MainManager& mainManager = *MainManager::Instance();
    GameRecordManager& records = *GameRecordManager::Instance();
    const int bestRun = std::max(putMeLeftMax, putMeRightMax);

    ShowNode(goGameEndWin, false);
    ShowNode(goGameEndLose, false);
    ShowNode(goGameEndDraw, false);
    ProcRecord(DataGameRecord::RECORD_DETER, deterCounter);
    ProcRecord(DataGameRecord::RECORD_DETERED, deteredCounter);

    if (isMeOut && isEnemyOut) {
        ShowNode(goGameEndDraw, true);
        mainManager.continueWin = 0;
        mainManager.continueLose = 0;
        ProcRecord(DataGameRecord::RECORD_DRAW, 1);
        ProcRecord(DataGameRecord::RECORD_PUT_KEEP, bestRun);
    } else if (isMeOut) {
        ShowNode(goGameEndWin, true);
        mainManager.continueWin = OneMore(mainManager.continueWin);
        mainManager.continueLose = 0;
        ProcRecord(DataGameRecord::RECORD_WIN, 1);
        ProcRecord(DataGameRecord::RECORD_PUT_KEEP, bestRun);
        ProcRecord(DataGameRecord::RECORD_MAXIMUM_CONTINUE_WIN, mainManager.continueWin);
        ProcRecord(DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE, GetMaximumDifferenceWin());
    } else if (isEnemyOut) {
        ShowNode(goGameEndLose, true);
        mainManager.continueWin = 0;
        mainManager.continueLose = OneMore(mainManager.continueLose);
        ProcRecord(DataGameRecord::RECORD_LOSE, 1);
        ProcRecord(DataGameRecord::RECORD_PUT_KEEP, bestRun);
        ProcRecord(DataGameRecord::RECORD_MAXIMUM_CONTINUE_LOSE, mainManager.continueLose);
    }
    SaveResult(records, mainManager, GetScene().Store());
}

// Counts are added; bests are raised only by a larger value.
void GameManager::ProcRecord(int index, int value)
{
    GameRecordManager& records = *GameRecordManager::Instance();
    if (index >= DataGameRecord::RECORD_TOTAL_PLAY && index <= DataGameRecord::RECORD_DETERED)
        records.AddRecord(index, value);
    else if (index >= DataGameRecord::RECORD_PUT_KEEP && index <= DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE
        && records.GetRecord(index) < value)
        records.SetRecord(index, value);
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
