#include "WebKeyValueStore.h"

#include "WebBrowser.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/StoredValues.h"

#include <cstdlib>
#include <utility>

namespace engine {

namespace {

constexpr int READ_NOT_TEXT = 1;

} // namespace

WebKeyValueStore::WebKeyValueStore(std::string storageKey, std::string database)
    : storageKey(std::move(storageKey))
    , database(std::move(database))
{
    Load();
    if (usable)
        vx_storage_persist();
}

bool WebKeyValueStore::IsSaved() const { return MapKeyValueStore::IsSaved() && !laterWriteLost; }

// The text is read whole, a zero inside it included, so a save with
// something after a zero is damaged too, not cut short and read.
void WebKeyValueStore::Load()
{
    int status = 0;
    int length = 0;
    char* stored = vx_storage_read(storageKey.c_str(), &status, &length);
    if (status < 0) {
        usable = false;
        Warn(Diagnostics::Prefix()
            + "this browser keeps no storage for the page; options and records last until it closes");
        return;
    }
    if (!stored)
        return;
    const std::string text(stored, static_cast<size_t>(length));
    std::free(stored);
    const std::string problem = Damage(text, status);
    if (!problem.empty())
        KeepAside(problem);
}

// Why the stored text cannot be read, or an empty string when it was read
// into the values.
std::string WebKeyValueStore::Damage(const std::string& text, int status)
{
    if (status == READ_NOT_TEXT)
        return "it holds a lone UTF-16 surrogate";
    return StoredValues::Parse(text, values);
}

// A damaged save moves aside before anything is written over it: the
// browser copies it, so every code unit of it is kept.
void WebKeyValueStore::KeepAside(const std::string& problem)
{
    damage = problem;
    const std::string aside = FreeAsideKey();
    if (vx_storage_copy(storageKey.c_str(), aside.c_str())) {
        vx_console_warn((Unreadable() + "; it is kept as \"" + aside + "\" and the game starts afresh").c_str());
        return;
    }
    keepingAside
        = vx_storage_keep_in_database(database.c_str(), storageKey.c_str(), &WebKeyValueStore::OnKeptInDatabase, this)
        != 0;
    if (!keepingAside)
        Drop();
}

// Saving resumes here: the values of meanwhile (kept in memory) replace the
// damaged text, which frees its room too.
void WebKeyValueStore::OnKeptInDatabase(void* self, int number)
{
    auto& store = *static_cast<WebKeyValueStore*>(self);
    store.keepingAside = false;
    if (number == 0) {
        store.Drop();
        return;
    }
    vx_console_warn((store.Unreadable()
        + "; localStorage has no room to keep it aside, so it is kept in IndexedDB (database \"" + store.database
        + "\", store \"damaged\", number " + std::to_string(number) + ") and the game starts afresh")
                        .c_str());
    store.laterWriteLost = !store.Write();
}

void WebKeyValueStore::Drop()
{
    damagedDropped = true;
    vx_console_warn((Unreadable()
        + "; the browser has no room to keep it aside anywhere, so it is dropped and the game starts afresh")
                        .c_str());
    laterWriteLost = !Write();
}

// While the damaged save is on its way into IndexedDB, the values wait in
// memory; they are written once it is there, a moment later.
bool WebKeyValueStore::Persist()
{
    if (!usable)
        return false;
    if (keepingAside)
        return true;
    laterWriteLost = false;
    return Write();
}

bool WebKeyValueStore::Write()
{
    if (vx_storage_write(storageKey.c_str(), StoredValues::Text(values).c_str()))
        return true;
    Warn(Diagnostics::Prefix()
        + "the browser's storage is full or refused; the options and records stay in memory, and every later "
          "save tries again");
    return false;
}

// Each damaged save gets a key of its own, so an older one is never
// overwritten by a newer.
std::string WebKeyValueStore::FreeAsideKey() const
{
    const std::string first = storageKey + ".damaged";
    std::string key = first;
    for (int n = 2; vx_storage_has(key.c_str()); ++n)
        key = first + "." + std::to_string(n);
    return key;
}

std::string WebKeyValueStore::Unreadable() const
{
    return Diagnostics::Prefix() + "the saved game in localStorage \"" + storageKey + "\" cannot be read (" + damage
        + ")";
}

void WebKeyValueStore::Warn(const std::string& line)
{
    if (!std::exchange(warned, true))
        vx_console_warn(line.c_str());
}

} // namespace engine
