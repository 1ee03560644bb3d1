#include "AudioSource.h"

#include "FieldVisitor.h"
#include "Scene.h"

namespace engine {

AudioSource::~AudioSource()
{
    if (voice != 0)
        GetScene().Audio().Stop(voice);
}

VoiceId AudioSource::Voice()
{
    // The channel is made on first use, so a source in a template that never
    // plays costs the device nothing.
    if (voice == 0) {
        AudioBackend& audio = GetScene().Audio();
        voice = audio.CreateVoice(kind);
        audio.SetVolume(voice, volume);
        audio.SetMute(voice, mute);
    }
    return voice;
}

void AudioSource::Play() { GetScene().Audio().Play(Voice(), clip.id, wrap, clip.path); }

void AudioSource::Stop()
{
    if (voice != 0)
        GetScene().Audio().Stop(voice);
}

void AudioSource::Pause()
{
    if (voice != 0)
        GetScene().Audio().Pause(voice);
}

void AudioSource::Resume()
{
    if (voice != 0)
        GetScene().Audio().Resume(voice);
}

bool AudioSource::IsPlaying() const { return voice != 0 && clip.id != 0 && GetScene().Audio().IsPlaying(voice); }

void AudioSource::SetVolume(float v)
{
    volume = v;
    if (voice != 0)
        GetScene().Audio().SetVolume(voice, volume);
}

void AudioSource::SetMute(bool m)
{
    mute = m;
    if (voice != 0)
        GetScene().Audio().SetMute(voice, mute);
}

void AudioSource::CopyFieldsFrom(const Component& other)
{
    Component::CopyFieldsFrom(other);
    if (auto* source = dynamic_cast<const AudioSource*>(&other)) {
        kind = source->kind;
        clip = source->clip;
        wrap = source->wrap;
    }
}

void AudioSource::VisitFields(FieldVisitor& v)
{
    // Only the volume and mute can come from a template; the clip is set by
    // the game at run time and only shown.
    if (!v.Writing()) {
        std::string clipPath = clip.path;
        bool loop = wrap == WrapMode::Loop;
        bool isPlaying = IsPlaying();
        v.Field("clip", clipPath);
        v.Field("loop", loop);
        v.Field("playing", isPlaying);
    }
    v.Field("volume", volume);
    v.Field("mute", mute);
}

} // namespace engine
