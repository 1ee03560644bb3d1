#pragma once

#include "KeyValueStore.h"

namespace engine {

// A store that holds every value in memory and keeps a copy of them
// somewhere (a file, the browser's storage, or nowhere): reading answers
// from memory, and each write or batch is handed to Persist once, whole, so
// a batch lands as one replacement of the copy.
class MapKeyValueStore : public KeyValueStore {
public:
    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetInts(const Batch& batch) override;
    std::map<std::string, int32_t> All() const override { return values; }
    bool IsSaved() const override { return saved; }

protected:
    MapKeyValueStore() = default;
    explicit MapKeyValueStore(std::map<std::string, int32_t> initial)
        : values(std::move(initial))
    {
    }

    // Keeps the values as they are now; called once per write or batch.
    // Answers whether they were kept.
    virtual bool Persist() = 0;

    std::map<std::string, int32_t> values;

private:
    bool saved = true;
};

} // namespace engine
