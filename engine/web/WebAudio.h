#pragma once

#include "engine/core/AudioBackend.h"
#include "engine/core/VoiceTable.h"

namespace engine {

// Sound through Web Audio: every voice a gain node with at most one buffer
// source, every clip a buffer decoded before the first frame from the
// site's sounds.json. The sound manager makes one looping music voice and
// five effect voices, as on the desktop; the music loops between the loop
// points the site gives, so the song comes round without a gap. A browser
// starts sound only after a touch: until then voices keep time silently
// (a clip "plays" for its length), so nothing fails before the first tap.
class WebAudio : public AudioBackend {
public:
    // The clip the page decoded from the same file of its file system.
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

private:
    // The library's voice behind one of the game's.
    struct BrowserVoice {
        int id = 0;
    };
    using Voice = VoiceTable<BrowserVoice>::Voice;
    static void Apply(const Voice& voice);

    VoiceTable<BrowserVoice> voices;
};

} // namespace engine
