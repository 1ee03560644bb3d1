#pragma once

#include "engine/core/MapKeyValueStore.h"

#include <string>

namespace engine {

// The store in the browser's localStorage: the whole save under one key, as
// the same text as the desktop's save.json (StoredValues), so a batch is one
// write and a save reads alike everywhere. Storage that is missing or full
// (private browsing, the quota) leaves the game playing on the values in
// memory, said once on the console, and every later write tries again.
//
// A stored text that cannot be read is kept aside whole, never lost, and the
// game starts afresh: under a key of its own ("<key>.damaged", then
// ".damaged.2", ...) where localStorage has room, else in IndexedDB (the
// database named for the program), which has far more; until IndexedDB has it, nothing is written over it. Only
// when it fits nowhere is it dropped (IsDamagedSaveDropped), and saving goes
// on.
class WebKeyValueStore : public MapKeyValueStore {
public:
    // `database`: the IndexedDB database a damaged save is kept in when
    // localStorage has no room (AppIdentity::shortName).
    WebKeyValueStore(std::string storageKey, std::string database);

    bool IsSaved() const override;
    bool IsDamagedSaveDropped() const override { return damagedDropped; }

private:
    void Load();
    std::string Damage(const std::string& text, int status);
    void KeepAside(const std::string& problem);
    static void OnKeptInDatabase(void* self, int number);
    void Drop();
    bool Persist() override;
    // The values as they are now, written over the stored text.
    bool Write();
    std::string FreeAsideKey() const;
    std::string Unreadable() const;
    // Said once: the store keeps to memory.
    void Warn(const std::string& line);

    std::string storageKey;
    std::string database;
    std::string damage; // why the stored text could not be read
    bool usable = true;
    bool warned = false;
    bool keepingAside = false; // the damaged text is on its way into IndexedDB
    bool laterWriteLost = false; // the write made once it got there failed
    bool damagedDropped = false;
};

} // namespace engine
