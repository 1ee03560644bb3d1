/*
 * Works on the inherited map of values directly; writes make no call to Persist, so nothing is
 * kept beyond the object's life.
 */
#include "MemoryKeyValueStore.h"

namespace engine {

bool MemoryKeyValueStore::HasKey(std::string_view key) const { return values.contains(std::string(key)); }

int32_t MemoryKeyValueStore::GetInt(std::string_view key) const { return ValueOrZero(values, key); }

void MemoryKeyValueStore::SetInt(std::string_view key, int32_t value) { values[std::string(key)] = value; }

void MemoryKeyValueStore::SetInts(const std::vector<std::pair<std::string, int32_t>>& batch) { Merge(values, batch); }

} // namespace engine
