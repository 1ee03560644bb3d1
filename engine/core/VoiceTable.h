#pragma once

#include "AudioBackend.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// The voices of a sound backend, and what every backend keeps about each
// beside what its library keeps: the volume and mute the game gave it, and
// from them the one level the library is told. `Own` is the backend's own
// record of a voice (its mixer channel, the browser's voice, a recording's
// clock); a voice is that record with the volume and mute added. VoiceId n
// is the n-th voice added, and 0 or an id never handed out finds nothing, so
// a call about it is ignored. A template, so each backend's voice is one
// record it reads directly.
template <class Own> class VoiceTable {
public:
    struct Voice : Own {
        float volume = 1.0f; // 0 ... 1
        bool mute = false;

        // What the voice sounds at: its volume, or nothing while muted.
        float Level() const { return mute ? 0.0f : volume; }
    };

    // A new voice at full volume, not muted.
    VoiceId Add(Own own)
    {
        voices.push_back(Voice { std::move(own) });
        return static_cast<VoiceId>(voices.size());
    }

    Voice* Find(VoiceId voice) { return voice == 0 || voice > voices.size() ? nullptr : &voices[voice - 1]; }
    const Voice* Find(VoiceId voice) const
    {
        return voice == 0 || voice > voices.size() ? nullptr : &voices[voice - 1];
    }

    // Each answers the voice changed, whose level the backend then passes on
    // to its library, or nullptr when there is no such voice. A volume
    // outside 0 ... 1 is kept at the nearer end.
    Voice* SetVolume(VoiceId voice, float volume)
    {
        Voice* v = Find(voice);
        if (v)
            v->volume = std::clamp(volume, 0.0f, 1.0f);
        return v;
    }
    Voice* SetMute(VoiceId voice, bool mute)
    {
        Voice* v = Find(voice);
        if (v)
            v->mute = mute;
        return v;
    }

    size_t Count() const { return voices.size(); }
    auto begin() const { return voices.begin(); }
    auto end() const { return voices.end(); }

private:
    std::vector<Voice> voices;
};

} // namespace engine
