/*
 * Answers reads from the map in memory and calls Persist after each change, keeping its answer for
 * IsSaved.
 */
#include "MapKeyValueStore.h"

namespace engine {

bool MapKeyValueStore::HasKey(std::string_view key) const { return values.contains(std::string(key)); }

int32_t MapKeyValueStore::GetInt(std::string_view key) const
{
    const auto found = values.find(std::string(key));
    // An absent key reads as 0, the same as a stored 0; HasKey tells them apart.
    return found == values.end() ? 0 : found->second;
}

void MapKeyValueStore::SetInt(std::string_view key, int32_t value)
{
    values[std::string(key)] = value;
    saved = Persist();
}

void MapKeyValueStore::SetInts(const Batch& batch)
{
    for (const auto& [key, value] : batch)
        values[key] = value;
    saved = Persist();
}

} // namespace engine
