#include "MemoryKeyValueStore.h"

namespace engine {

bool MemoryKeyValueStore::HasKey(std::string_view key) const { return values.contains(std::string(key)); }

int32_t MemoryKeyValueStore::GetInt(std::string_view key) const
{
    const auto found = values.find(std::string(key));
    return found == values.end() ? 0 : found->second;
}

void MemoryKeyValueStore::SetInt(std::string_view key, int32_t value) { values[std::string(key)] = value; }

void MemoryKeyValueStore::SetInts(const std::vector<std::pair<std::string, int32_t>>& batch)
{
    for (const auto& [key, value] : batch)
        values[key] = value;
}

} // namespace engine
