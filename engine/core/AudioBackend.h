#pragma once

#include <cstdint>
#include <string>

namespace engine {

class ResourceFiles;

using ClipId = uint32_t; // 0: no clip (missing or broken: plays as silence)
using VoiceId = uint32_t; // one playback channel

enum class VoiceKind { Music, Effect };
enum class WrapMode { Once, Loop };

// The sound device as the engine sees it: clips loaded from the resource
// tree's files, voices (channels) that play one clip at a time. The SDL
// backend has one music channel and a pool of effect channels; the headless
// backend keeps a voice busy for its clip's length in game time and records
// every start.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Loads the sound file at `path` in the tree (the resources only ask for
    // files that are there); 0 when it cannot be decoded, and then the
    // backend says why on standard error, once for the file.
    virtual ClipId LoadClip(const ResourceFiles& files, const std::string& path) = 0;
    // Length in seconds (0 for clip 0).
    virtual double ClipLength(ClipId clip) const = 0;

    virtual VoiceId CreateVoice(VoiceKind kind) = 0;
    // `resourcePath` names the clip in recordings ("Sounds/0").
    virtual void Play(VoiceId voice, ClipId clip, WrapMode wrap, const std::string& resourcePath) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0; // 0 ... 1
    virtual void SetMute(VoiceId voice, bool mute) = 0;
};

} // namespace engine
