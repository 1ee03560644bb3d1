#pragma once

#include "SdlHandles.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/VoiceTable.h"

#include <vector>

namespace engine {

// Sound through SDL2_mixer. Every voice is one mixer channel (the sound
// manager makes one looping music voice and five effect voices), every clip
// a decoded chunk. Without a usable sound device it opens SDL's silent dummy
// device instead, so clips still load, play and end on time and the game
// runs on unchanged; if even that fails, every call is silently ignored.
class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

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

    // While the window is minimised everything holds still; voices the game
    // itself paused stay paused afterwards.
    void PauseAll();
    void ResumeAll();

    // While the frame loop sleeps, a device that plays nothing audible is
    // held: SDL's sound thread would otherwise wake some 43 times a second
    // to mix silence. Holding takes the device's lock, so that thread stops
    // at its next turn and costs nothing until Release. A device with a
    // sound still playing is left alone.
    void HoldIfSilent();
    void Release();
    bool IsHeld() const { return held; }

    bool IsOpen() const { return open; }
    // The SDL audio driver in use ("alsa", "pulseaudio", "dummy", ...).
    const char* DriverName() const;

private:
    // A voice's mixer channel, and whether the game paused it.
    struct Channel {
        int channel;
        bool paused = false;
    };
    using Voice = VoiceTable<Channel>::Voice;

    bool OpenDevice();
    static SDL_AudioDeviceID MixerDevice();
    bool IsSilent() const;
    void ApplyVolume(const Voice& voice);

    bool open = false;
    SDL_AudioDeviceID device = 0;
    bool held = false;
    int frequency = 0;
    int channels = 0;
    int bytesPerSample = 0;
    std::vector<ChunkPtr> clips; // ClipId n is clips[n - 1]
    VoiceTable<Channel> voices;
};

} // namespace engine
