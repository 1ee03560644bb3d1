#pragma once

#include "KeyValueStore.h"

namespace engine {

// The store kept in memory only: tests, and the scenario runner without
// --data-dir.
class MemoryKeyValueStore : public KeyValueStore {
public:
    MemoryKeyValueStore() = default;
    explicit MemoryKeyValueStore(std::map<std::string, int32_t> initial)
        : values(std::move(initial))
    {
    }

    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetInts(const std::vector<std::pair<std::string, int32_t>>& batch) override;
    std::map<std::string, int32_t> All() const override { return values; }

private:
    std::map<std::string, int32_t> values;
};

} // namespace engine
