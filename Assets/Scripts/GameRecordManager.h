#pragma once

#include "SingleInstance.h"
#include "engine/core/Behaviour.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/NodeHandle.h"

#include <cstdint>
#include <vector>

// The ten statistics of the record screen, one 32-bit integer each, stored
// under "record_0" ... "record_9". Callers decide what each one counts and
// call Save afterwards; Save replaces all ten keys in one write, and
// SaveBatch hands the same keys to a caller that writes more with them.
class GameRecordManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameRecordManager)
public:
    static GameRecordManager* Instance();
    static void ResetStatics();

    void InitRecord();
    void Load();
    void Save();
    engine::KeyValueStore::Batch SaveBatch() const;
    int GetRecord(int no) const;
    void SetRecord(int no, int number);
    // Adds, saturating at the 32-bit limits instead of overflowing.
    void AddRecord(int no, int number);
    void SetMax(int maxRecord, int maxWinRate);
    float GetWinRate(int no) const;
    float CalcWinRate(int no) const;
    void SetWinRate(int no, float number);
    void AddWinRate(int no, float number);

    void OnStartUp() override;
    void VisitFields(engine::FieldVisitor& v) override;

    std::vector<int32_t> record;
    int maxRecord = 0;
    int maxWinRate = 0;

private:
    bool IsRecordIndex(int no) const;

    static inline SingleInstance<GameRecordManager> instance;
};
