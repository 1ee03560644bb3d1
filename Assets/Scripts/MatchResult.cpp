/*
 * Turns a match outcome into new streaks in MainManager and new statistics in GameRecordManager,
 * then writes both to the store as one batch. The mark under KEY_MATCH links two runs of the game:
 * MarkInPlay and MarkEnded set it, Record clears it, and RecordLeftMatch feeds a mark still
 * standing back into Record. Both singletons must exist before Record is called.
 */
#include "MatchResult.h"

#include "Data.h"
#include "DataGameRecord.h"
#include "GameRecordManager.h"
#include "MainManager.h"

#include <limits>
#include <utility>

namespace {

// These numbers stay in the store between runs, so renumbering them would make RecordLeftMatch
// misread a mark saved earlier.
constexpr int MARK_NONE = 0;
constexpr int MARK_IN_PLAY = 1;
constexpr int MARK_WON = 2;
constexpr int MARK_LOST = 3;
constexpr int MARK_DRAWN = 4;

// A streak edited up to the 32-bit limit stays there instead of wrapping
// round to a negative number.
int OneMore(int streak) { return streak < std::numeric_limits<int>::max() ? streak + 1 : streak; }

int MarkOf(MatchResult::Outcome outcome)
{
    switch (outcome) {
    case MatchResult::Outcome::Win:
        return MARK_WON;
    case MatchResult::Outcome::Lose:
        return MARK_LOST;
    case MatchResult::Outcome::Draw:
        return MARK_DRAWN;
    case MatchResult::Outcome::Undecided:
        break;
    }
    return MARK_NONE;
}

} // namespace

const std::string MatchResult::KEY_MATCH = std::string(Data::DATA_SAVE) + "game_003";

void MatchResult::MarkInPlay(engine::KeyValueStore& store) { store.SetInt(KEY_MATCH, MARK_IN_PLAY); }

void MatchResult::MarkEnded(engine::KeyValueStore& store, Outcome outcome) { store.SetInt(KEY_MATCH, MarkOf(outcome)); }

void MatchResult::Record(Outcome outcome, const Counts& counts, engine::KeyValueStore& store)
{
    MainManager& mainManager = *MainManager::Instance();
    GameRecordManager& records = *GameRecordManager::Instance();
    // Blocks count for every outcome, Undecided included, which changes no streak and no other
    // record but still reaches the save below.
    ProcRecord(records, DataGameRecord::RECORD_DETER, counts.blocksMade);
    ProcRecord(records, DataGameRecord::RECORD_DETERED, counts.blocksSuffered);
    switch (outcome) {
    case Outcome::Draw:
        mainManager.continueWin = 0;
        mainManager.continueLose = 0;
        ProcRecord(records, DataGameRecord::RECORD_DRAW, 1);
        ProcRecord(records, DataGameRecord::RECORD_PUT_KEEP, counts.bestRun);
        break;
    case Outcome::Win:
        // The streak has to rise before it is offered as a best: with streak and best both at 4,
        // it becomes 5 and the best follows to 5, while the old value would leave the best at 4.
        mainManager.continueWin = OneMore(mainManager.continueWin);
        mainManager.continueLose = 0;
        ProcRecord(records, DataGameRecord::RECORD_WIN, 1);
        ProcRecord(records, DataGameRecord::RECORD_PUT_KEEP, counts.bestRun);
        ProcRecord(records, DataGameRecord::RECORD_MAXIMUM_CONTINUE_WIN, mainManager.continueWin);
        ProcRecord(records, DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE, counts.margin);
        break;
    case Outcome::Lose:
        mainManager.continueWin = 0;
        mainManager.continueLose = OneMore(mainManager.continueLose);
        ProcRecord(records, DataGameRecord::RECORD_LOSE, 1);
        ProcRecord(records, DataGameRecord::RECORD_PUT_KEEP, counts.bestRun);
        ProcRecord(records, DataGameRecord::RECORD_MAXIMUM_CONTINUE_LOSE, mainManager.continueLose);
        break;
    case Outcome::Undecided:
        break;
    }
    // Collected only after the switch, so that the batch holds the values just changed.
    engine::KeyValueStore::Batch batch = records.SaveBatch();
    for (auto& entry : mainManager.SaveBatch(1))
        batch.push_back(std::move(entry));
    batch.emplace_back(KEY_MATCH, MARK_NONE);
    store.SetInts(batch);
}

// Any other value of the mark (edited by hand) names no match and is left
// for the next deal to overwrite.
void MatchResult::RecordLeftMatch(engine::KeyValueStore& store)
{
    // The empty Counts are all zeros: adding 0 leaves the block totals alone, and 0 cannot beat a
    // best that is 0 or more. Record clears the mark, so a second call finds nothing to count.
    switch (store.GetInt(KEY_MATCH)) {
    case MARK_IN_PLAY:
    case MARK_LOST:
        Record(Outcome::Lose, {}, store);
        break;
    case MARK_WON:
        Record(Outcome::Win, {}, store);
        break;
    case MARK_DRAWN:
        Record(Outcome::Draw, {}, store);
        break;
    default:
        break;
    }
}

void MatchResult::ProcRecord(GameRecordManager& records, int index, int value)
{
    // Both ranges rest on the order of the constants in DataGameRecord, and an index outside them
    // is silently ignored. In the second range a best of 7 stays for a value of 7 or less and
    // becomes 9 for a 9.
    if (index >= DataGameRecord::RECORD_TOTAL_PLAY && index <= DataGameRecord::RECORD_DETERED)
        records.AddRecord(index, value);
    else if (index >= DataGameRecord::RECORD_PUT_KEEP && index <= DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE
        && records.GetRecord(index) < value)
        records.SetRecord(index, value);
}
