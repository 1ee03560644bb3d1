#include "SoundManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {

std::string ClipPath(const std::string& name) { return "Sounds/" + name; }

} // namespace

SoundManager::SoundManager()
    : seTbl { SeName::SE_0, SeName::SE_1, SeName::SE_2, SeName::SE_3, SeName::SE_4, SeName::SE_5, SeName::SE_6 }
{
}

SoundManager* SoundManager::Instance() { return instance.Get(); }

void SoundManager::ResetStatics() { instance.Reset(); }

// The channels exist before any start-up step of the scene, so that the
// application controller's start-up can set their volumes. They keep the
// platform's default volume until a setter changes it.
void SoundManager::OnCreate()
{
    bgmAudioSource = GetNode().AddComponent<engine::AudioSource>(engine::VoiceKind::Music);
    bgmAudioSource->SetLoop(engine::WrapMode::Loop);
    seAudioSourceList.clear();
    for (int i = 0; i < MAX_SE_AUDIO_SOURCE; ++i)
        seAudioSourceList.push_back(GetNode().AddComponent<engine::AudioSource>(engine::VoiceKind::Effect));
    seAudioClipList.clear();
}

// Music is loaded afresh each time (only effects are cached), and the channel
// is stopped first so that a second call starts the piece from its beginning.
void SoundManager::PlayBgm(const std::string& name)
{
    StopBgm();
    bgmAudioSource->Stop();
    bgmAudioSource->SetClip(GetScene().GetResources().LoadClip(ClipPath(name)));
    bgmAudioSource->Play();
}

void SoundManager::StopBgm()
{
    bgmAudioSource->Stop();
    bgmAudioSource->ClearClip();
}

void SoundManager::PauseBgm() { bgmAudioSource->Pause(); }

void SoundManager::ResumeBgm() { bgmAudioSource->Resume(); }

void SoundManager::SetVolumeBgm(float volume)
{
    if (volume == bgmVolume)
        return;
    bgmVolume = volume;
    bgmAudioSource->SetVolume(volume);
}

// A clip that cannot be loaded is cached all the same and plays as silence.
// With all five channels busy the newest effect is dropped: a rapid run of
// card plays never cuts off the sound of the card before.
void SoundManager::PlaySe(const std::string& name)
{
    auto cached = seAudioClipList.find(name);
    if (cached == seAudioClipList.end())
        cached = seAudioClipList.emplace(name, GetScene().GetResources().LoadClip(ClipPath(name))).first;
    for (engine::AudioSource* channel : seAudioSourceList) {
        if (channel->IsPlaying())
            continue;
        channel->SetClip(cached->second);
        channel->Play();
        return;
    }
}

void SoundManager::StopSe()
{
    for (engine::AudioSource* channel : seAudioSourceList) {
        channel->Stop();
        channel->ClearClip();
    }
}

void SoundManager::PauseSe()
{
    for (engine::AudioSource* channel : seAudioSourceList)
        channel->Pause();
}

void SoundManager::ResumeSe()
{
    for (engine::AudioSource* channel : seAudioSourceList)
        channel->Resume();
}

void SoundManager::SetVolumeSe(float volume)
{
    if (volume == seVolume)
        return;
    seVolume = volume;
    for (engine::AudioSource* channel : seAudioSourceList)
        channel->SetVolume(volume);
}

void SoundManager::SetMute(bool mute)
{
    if (mute == isMute)
        return;
    isMute = mute;
    bgmAudioSource->SetMute(mute);
    for (engine::AudioSource* channel : seAudioSourceList)
        channel->SetMute(mute);
}

void SoundManager::VisitFields(engine::FieldVisitor& v)
{
    v.Field("bgmVolume", bgmVolume);
    v.Field("seVolume", seVolume);
    v.Field("isMute", isMute);
}
