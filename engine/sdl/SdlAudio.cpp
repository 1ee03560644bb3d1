#include "SdlAudio.h"

#include "AlsaMute.h"
#include "SdlStreamRw.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Printable.h"
#include "engine/core/ResourceFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr SDL_AudioDeviceID MAX_DEVICE_ID = 16; // SDL 2 keeps at most 16 open devices, ids 1 to 16

} // namespace

// When the first device cannot be opened (no sound card, no server), SDL's
// dummy driver is forced over whatever the environment asked for. The
// player reads why in one line of the game's own, not in ALSA's.
SdlAudio::SdlAudio()
{
    bool opened = false;
    {
        const AlsaMute mute;
        opened = OpenDevice();
    }
    if (!opened) {
        std::fprintf(
            stderr, "%sno sound device (%s); the game plays silently\n", Diagnostics::Prefix().c_str(), SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice()) {
            std::fprintf(stderr, "%snot even a silent sound device (%s); sound is off\n", Diagnostics::Prefix().c_str(),
                SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
    }
    open = true;
    device = MixerDevice();
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
}

SdlAudio::~SdlAudio()
{
    if (!open)
        return;
    Release();
    Mix_HaltChannel(-1);
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::OpenDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    return Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0;
}

// SDL_mixer keeps the id of the device it opened to itself; it is the one
// sound device the game has open.
SDL_AudioDeviceID SdlAudio::MixerDevice()
{
    for (SDL_AudioDeviceID id = 1; id <= MAX_DEVICE_ID; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    return 0;
}

const char* SdlAudio::DriverName() const
{
    const char* name = open ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "none";
}

ClipId SdlAudio::LoadClip(const ResourceFiles& files, const std::string& path)
{
    if (!open)
        return 0;
    // The file is closed here, not by the mixer: SDL_mixer 2.6 forgets to
    // close it when the data is no sound it knows.
    const RwPtr file = SdlStreamRw::Wrap(files.Open(path));
    ChunkPtr chunk(file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr);
    if (!chunk) {
        std::fprintf(stderr, "%ssound %s cannot be read (%s); it plays as silence\n", Diagnostics::Prefix().c_str(),
            Printable(files.Where(path)).c_str(), Mix_GetError());
        return 0;
    }
    clips.push_back(std::move(chunk));
    return ClipId(clips.size());
}

double SdlAudio::ClipLength(ClipId clip) const
{
    if (clip == 0 || clip > clips.size())
        return 0.0;
    const double bytesPerSecond = double(frequency) * channels * bytesPerSample;
    return bytesPerSecond > 0 ? clips[clip - 1]->alen / bytesPerSecond : 0.0;
}

VoiceId SdlAudio::CreateVoice(VoiceKind)
{
    const int channel = int(voices.Count());
    if (open && Mix_AllocateChannels(-1) < channel + 1)
        Mix_AllocateChannels(channel + 1);
    return voices.Add({ channel });
}

// A voice given no clip (missing or broken) plays silence: it stops and is
// free again at once.
void SdlAudio::Play(VoiceId voice, ClipId clip, WrapMode wrap, const std::string&)
{
    Voice* v = voices.Find(voice);
    if (!v || !open)
        return;
    v->paused = false;
    if (clip == 0 || clip > clips.size()) {
        Mix_HaltChannel(v->channel);
        return;
    }
    ApplyVolume(*v);
    Mix_PlayChannel(v->channel, clips[clip - 1].get(), wrap == WrapMode::Loop ? -1 : 0);
}

void SdlAudio::Stop(VoiceId voice)
{
    if (Voice* v = voices.Find(voice); v && open) {
        v->paused = false;
        Mix_HaltChannel(v->channel);
    }
}

void SdlAudio::Pause(VoiceId voice)
{
    if (Voice* v = voices.Find(voice); v && open) {
        v->paused = true;
        Mix_Pause(v->channel);
    }
}

void SdlAudio::Resume(VoiceId voice)
{
    if (Voice* v = voices.Find(voice); v && open) {
        v->paused = false;
        Mix_Resume(v->channel);
    }
}

// A paused voice still counts as playing, as in the headless backend: it
// holds its clip, so the sound manager does not hand its channel to another
// effect.
bool SdlAudio::IsPlaying(VoiceId voice) const
{
    const Voice* v = voices.Find(voice);
    return v && open && Mix_Playing(v->channel);
}

void SdlAudio::SetVolume(VoiceId voice, float volume)
{
    if (const Voice* v = voices.SetVolume(voice, volume))
        ApplyVolume(*v);
}

void SdlAudio::SetMute(VoiceId voice, bool mute)
{
    if (const Voice* v = voices.SetMute(voice, mute))
        ApplyVolume(*v);
}

void SdlAudio::ApplyVolume(const Voice& voice)
{
    if (open)
        Mix_Volume(voice.channel, int(std::lround(voice.Level() * MIX_MAX_VOLUME)));
}

void SdlAudio::PauseAll()
{
    if (open)
        Mix_Pause(-1);
}

void SdlAudio::ResumeAll()
{
    for (const Voice& v : voices)
        if (open && !v.paused)
            Mix_Resume(v.channel);
}

void SdlAudio::HoldIfSilent()
{
    if (open && device != 0 && !held && IsSilent()) {
        SDL_LockAudioDevice(device);
        held = true;
    }
}

void SdlAudio::Release()
{
    if (held)
        SDL_UnlockAudioDevice(device);
    held = false;
}

// A paused voice is silent: it stays where it was until it is resumed.
bool SdlAudio::IsSilent() const
{
    return std::none_of(
        voices.begin(), voices.end(), [](const Voice& v) { return Mix_Playing(v.channel) && !Mix_Paused(v.channel); });
}

} // namespace engine
