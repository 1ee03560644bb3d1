#include "WebKeyValueStore.h"

#include "WebBrowser.h"
#include "engine/core/StoredValues.h"

#include <cstdlib>
#include <utility>

namespace engine {

WebKeyValueStore::WebKeyValueStore(std::string storageKey)
    : storageKey(std::move(storageKey))
{
    Load();
    if (usable)
        vx_storage_persist();
}

// A damaged save moves aside before anything else is written, so the next
// write cannot overwrite it; if even that cannot be stored, the store keeps
// to memory and the damaged text stays where it was.
void WebKeyValueStore::Load()
{
    int status = 0;
    char* stored = vx_storage_read(storageKey.c_str(), &status);
    if (status != 0) {
        usable = false;
        Warn("vellix: this browser keeps no storage for the page; options and records last until it closes");
        return;
    }
    if (!stored)
        return;
    const std::string text = stored;
    std::free(stored);
    const std::string problem = StoredValues::Parse(text, values);
    if (problem.empty())
        return;
    const std::string aside = FreeAsideKey();
    if (vx_storage_write(aside.c_str(), text.c_str())) {
        vx_console_warn(("vellix: the saved game in localStorage \"" + storageKey + "\" cannot be read (" + problem
            + "); it is kept as \"" + aside + "\" and the game starts afresh")
                            .c_str());
    } else {
        usable = false;
        vx_console_warn(("vellix: the saved game in localStorage \"" + storageKey + "\" cannot be read (" + problem
            + ") nor kept aside; it is left as it is and nothing is saved")
                            .c_str());
    }
}

bool WebKeyValueStore::Persist()
{
    if (!usable)
        return false;
    if (vx_storage_write(storageKey.c_str(), StoredValues::Text(values).c_str()))
        return true;
    Warn("vellix: the browser's storage is full or refused; options and records last until the page closes");
    return false;
}

// Each damaged save gets a key of its own, so an older one is never
// overwritten by a newer.
std::string WebKeyValueStore::FreeAsideKey() const
{
    const std::string first = storageKey + ".damaged";
    std::string key = first;
    for (int n = 2;; ++n) {
        int status = 0;
        char* stored = vx_storage_read(key.c_str(), &status);
        if (!stored)
            return key;
        std::free(stored);
        key = first + "." + std::to_string(n);
    }
}

void WebKeyValueStore::Warn(const std::string& line)
{
    if (!std::exchange(warned, true))
        vx_console_warn(line.c_str());
}

} // namespace engine
