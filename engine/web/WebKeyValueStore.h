#pragma once

#include "engine/core/MapKeyValueStore.h"

#include <string>

namespace engine {

// The store in the browser's localStorage: the whole save under one key, as
// the same text as the desktop's save.json (StoredValues), so a batch is one
// write and a save reads alike everywhere. Storage that is missing or full
// (private browsing, the quota) leaves the game playing on the values in
// memory, said once on the console. A stored text that cannot be read is
// kept aside under a key of its own ("<key>.damaged", then ".damaged.2",
// ...), never lost, and the game starts afresh.
class WebKeyValueStore : public MapKeyValueStore {
public:
    explicit WebKeyValueStore(std::string storageKey);

private:
    void Load();
    bool Persist() override;
    std::string FreeAsideKey() const;
    // Said once: the store keeps to memory.
    void Warn(const std::string& line);

    std::string storageKey;
    bool usable = true;
    bool warned = false;
};

} // namespace engine
