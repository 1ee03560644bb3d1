#pragma once

#include "AudioBackend.h"
#include "Component.h"
#include "Resources.h"

namespace engine {

// One playback channel on a node: a clip, loop mode, volume, mute, pause.
// A source without a clip (or with a clip that could not be loaded) plays
// silence and is never busy.
class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    explicit AudioSource(VoiceKind kind)
        : kind(kind)
    {
    }
    ~AudioSource() override;

    void SetClip(const AudioClip& newClip) { clip = newClip; }
    void ClearClip() { clip = AudioClip {}; }
    const AudioClip& Clip() const { return clip; }
    void SetLoop(WrapMode mode) { wrap = mode; }
    WrapMode Loop() const { return wrap; }

    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float v);
    bool Mute() const { return mute; }
    void SetMute(bool m);

    void VisitFields(FieldVisitor& v) override;
    // Also copies the voice kind, the clip and the loop mode.
    void CopyFieldsFrom(const Component& other) override;

private:
    VoiceId Voice();

    VoiceKind kind = VoiceKind::Effect;
    VoiceId voice = 0;
    AudioClip clip;
    WrapMode wrap = WrapMode::Once;
    float volume = 1.0f; // the platform's default
    bool mute = false;
};

} // namespace engine
