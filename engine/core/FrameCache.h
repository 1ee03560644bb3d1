#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace engine {

// A cache of things drawn each frame (tinted copies of pictures, rendered
// labels), keyed by everything that shapes them. An entry that no drawn frame
// has used for a while goes away, so a fading card or a counting label does
// not pile up one texture per step it ever showed. The window is short
// because a pulsing banner makes a new exact-size copy in every frame it
// moves, and a long window kept a second and a half of them (about 20 MB at
// the end of a match). Frames are counted in drawn frames: an idle screen
// that skips drawing keeps its cache.
template <class Key, class Value> class FrameCache {
public:
    static constexpr uint64_t MAX_IDLE_FRAMES = 10;

    // The entry for `key`, marked as used in `frame`; nullptr when absent.
    Value* Find(const Key& key, uint64_t frame)
    {
        auto found = entries.find(key);
        if (found == entries.end())
            return nullptr;
        found->second.lastUsed = frame;
        return &found->second.value;
    }

    Value& Insert(Key key, Value value, uint64_t frame)
    {
        auto& entry = entries.insert_or_assign(std::move(key), Entry { std::move(value), frame }).first->second;
        return entry.value;
    }

    // Drops every entry not used in the last MAX_IDLE_FRAMES drawn frames.
    void Evict(uint64_t frame)
    {
        for (auto it = entries.begin(); it != entries.end();) {
            if (frame - it->second.lastUsed > MAX_IDLE_FRAMES)
                it = entries.erase(it);
            else
                ++it;
        }
    }

    size_t Size() const { return entries.size(); }

private:
    struct Entry {
        Value value;
        uint64_t lastUsed;
    };
    std::map<Key, Entry> entries;
};

} // namespace engine
