#pragma once

#include "engine/core/AudioBackend.h"
#include "engine/core/VoiceTable.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// A silent sound device that keeps each playing voice busy for its clip's
// length in game time (a looping one until stopped) and records every start.
// Clip lengths come from the WAV header of the file (data bytes over byte
// rate); a missing or broken file is clip 0, silence that is never busy. A
// paused voice stays busy with its time frozen, as SDL_mixer counts a paused
// channel as playing, so both backends pick the same free channel.
class RecordingAudio : public AudioBackend {
public:
    struct PlayRecord {
        std::string clip; // resource path, e.g. "Sounds/0"
        VoiceId voice;
        double time;
    };

    explicit RecordingAudio(std::function<double()> now);

    ClipId LoadClip(const ResourceFiles& files, const std::string& path) override;
    double ClipLength(ClipId clip) const override;
    VoiceId CreateVoice(VoiceKind kind) override;
    void Play(VoiceId voice, ClipId clip, WrapMode wrap, const std::string& resourcePath) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMute(VoiceId voice, bool mute) override;

    const std::vector<PlayRecord>& Plays() const { return plays; }
    float VolumeOf(VoiceId voice) const;
    bool MutedOf(VoiceId voice) const;
    // Test hook: a clip of this length without any file.
    ClipId AddClip(double lengthSeconds);

private:
    // What a voice is playing, since when, and where it stands while paused.
    struct Playback {
        ClipId clip = 0;
        bool loop = false;
        double start = 0.0;
        bool paused = false;
        double pausedAt = 0.0;
    };
    using Voice = VoiceTable<Playback>::Voice;

    std::function<double()> now;
    std::vector<double> clipLengths; // index = id - 1
    std::map<std::string, ClipId> clipsByFile;
    VoiceTable<Playback> voices;
    std::vector<PlayRecord> plays;
};

} // namespace engine
