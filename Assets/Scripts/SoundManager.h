/*
 * Plays music and effects by clip name through audio channels that OnCreate adds to the node.
 * OnCreate must run first, since the music calls use their channel without a null check. Volumes
 * and mute are remembered here and passed to the channels only when they change.
 */
#pragma once

#include "SingleInstance.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Behaviour.h"

#include <array>
#include <map>
#include <string>
#include <vector>

// Background music on one looping channel and short effects on a pool of
// five channels. It never looks at the sound option: callers check
// MainManager::sound first.
class SoundManager : public engine::Behaviour {
    ENGINE_COMPONENT(SoundManager)
public:
    struct BgmName {
        static constexpr const char* BGM_GAME = "bgm_00";
    };
    struct SeName {
        // Names are paths below "Sounds/": "0" loads "Sounds/0".
        static constexpr const char* SE_0 = "0";
        static constexpr const char* SE_1 = "1";
        static constexpr const char* SE_2 = "2";
        static constexpr const char* SE_3 = "3";
        static constexpr const char* SE_4 = "4";
        static constexpr const char* SE_5 = "5";
        static constexpr const char* SE_6 = "6";
    };

    SoundManager();

    static SoundManager* Instance();
    static void ResetStatics();

    void PlayBgm(const std::string& name);
    void StopBgm();
    void PauseBgm();
    void ResumeBgm();
    float GetVolumeBgm() const { return bgmVolume; }
    void SetVolumeBgm(float volume);
    void PlaySe(const std::string& name);
    void StopSe();
    void PauseSe();
    void ResumeSe();
    float GetVolumeSe() const { return seVolume; }
    void SetVolumeSe(float volume);
    bool GetMute() const { return isMute; }
    void SetMute(bool mute);

    void OnCreate() override;
    void VisitFields(engine::FieldVisitor& v) override;

    std::array<std::string, 7> seTbl;

private:
    // The most effects heard at once; a sixth is dropped while five are playing.
    static constexpr int MAX_SE_AUDIO_SOURCE = 5;
    static inline SingleInstance<SoundManager> instance;

    engine::AudioSource* bgmAudioSource = nullptr;
    std::vector<engine::AudioSource*> seAudioSourceList;
    // Filled on the first play of each name and emptied only by OnCreate, so StopSe keeps the
    // clips loaded.
    std::map<std::string, engine::AudioClip> seAudioClipList;
    float bgmVolume = 0.25f;
    float seVolume = 0.3f;
    bool isMute = false;
};
