#include "GameRecordManager.h"

#include "DataGameRecord.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

std::string RecordKey(int no) { return "record_" + std::to_string(no); }

} // namespace

GameRecordManager* GameRecordManager::Instance() { return instance.Get(); }

void GameRecordManager::ResetStatics() { instance.Reset(); }

void GameRecordManager::OnStartUp()
{
    maxRecord = DataGameRecord::RECORD_MAX;
    InitRecord();
}

void GameRecordManager::InitRecord()
{
    record.clear();
    record.resize(static_cast<size_t>(std::max(maxRecord, 0)), 0);
}

void GameRecordManager::Load()
{
    const engine::KeyValueStore& store = GetScene().Store();
    for (int i = 0; i < DataGameRecord::RECORD_MAX; ++i) {
        const std::string key = RecordKey(i);
        if (store.HasKey(key))
            SetRecord(i, store.GetInt(key));
    }
}

// All ten keys in one batch, so a crash leaves either the old statistics or
// the new ones, never a mix of both.
void GameRecordManager::Save() { GetScene().Store().SetInts(SaveBatch()); }

engine::KeyValueStore::Batch GameRecordManager::SaveBatch() const
{
    engine::KeyValueStore::Batch batch;
    for (int i = 0; i < DataGameRecord::RECORD_MAX; ++i)
        batch.emplace_back(RecordKey(i), GetRecord(i));
    return batch;
}

// An index outside the list is a caller's mistake: it reads as 0 and changes
// nothing, instead of reaching past the end of the list.
bool GameRecordManager::IsRecordIndex(int no) const { return no >= 0 && static_cast<size_t>(no) < record.size(); }

int GameRecordManager::GetRecord(int no) const { return IsRecordIndex(no) ? record[static_cast<size_t>(no)] : 0; }

void GameRecordManager::SetRecord(int no, int number)
{
    if (IsRecordIndex(no))
        record[static_cast<size_t>(no)] = number;
}

// A count that has reached the 32-bit limit stays there instead of wrapping
// round to a negative number.
void GameRecordManager::AddRecord(int no, int number)
{
    const int64_t sum = static_cast<int64_t>(GetRecord(no)) + number;
    SetRecord(no,
        static_cast<int32_t>(
            std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

void GameRecordManager::SetMax(int newMaxRecord, int newMaxWinRate)
{
    maxRecord = newMaxRecord;
    maxWinRate = newMaxWinRate;
}

// The store keeps no win rate: these four answer 0 and change nothing.
float GameRecordManager::GetWinRate(int) const { return 0.0f; }

float GameRecordManager::CalcWinRate(int) const { return 0.0f; }

void GameRecordManager::SetWinRate(int, float) { }

void GameRecordManager::AddWinRate(int, float) { }

void GameRecordManager::VisitFields(engine::FieldVisitor& v)
{
    v.Field("record", record);
    v.Field("maxRecord", maxRecord);
    v.Field("maxWinRate", maxWinRate);
}
