#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The persistent store of 32-bit integers by key. A missing key reads 0.
// Every write is durable when it returns; a batch lands as one replacement
// of the stored file, so a crash leaves all of its keys old or all new.
class KeyValueStore {
public:
    // Keys and values written together by SetInts.
    using Batch = std::vector<std::pair<std::string, int32_t>>;

    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int32_t GetInt(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetInts(const Batch& batch) = 0;
    virtual std::map<std::string, int32_t> All() const = 0;
    // False once a write or batch could not be kept (a full disk, storage the
    // browser refuses): the values stay in memory, and the next write tries
    // to keep all of them again. True again once one succeeds.
    virtual bool IsSaved() const = 0;
    // True once a stored save that could not be read was dropped, for want
    // of room to keep it aside anywhere, and the store started afresh; a
    // store that can always keep such a save aside never says so.
    virtual bool IsDamagedSaveDropped() const { return false; }
};

} // namespace engine
