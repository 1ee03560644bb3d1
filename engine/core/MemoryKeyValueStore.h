#pragma once

#include "MapKeyValueStore.h"

namespace engine {

// The store kept in memory only: tests, and the scenario runner without
// --data-dir.
class MemoryKeyValueStore : public MapKeyValueStore {
public:
    MemoryKeyValueStore() = default;
    explicit MemoryKeyValueStore(std::map<std::string, int32_t> initial)
        : MapKeyValueStore(std::move(initial))
    {
    }

protected:
    bool Persist() override { return true; }
};

} // namespace engine
