#include "WebAudio.h"

#include "WebBrowser.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/ResourceFiles.h"

#include <cstdio>

namespace engine {

ClipId WebAudio::LoadClip(const ResourceFiles& files, const std::string& path)
{
    const std::string filePath = files.Where(path);
    const int clip = vx_audio_clip(filePath.c_str());
    if (clip == 0)
        std::fprintf(stderr, "%sthe sound %s is not on the page; it plays as silence\n", Diagnostics::Prefix().c_str(),
            filePath.c_str());
    return ClipId(clip);
}

double WebAudio::ClipLength(ClipId clip) const { return clip == 0 ? 0.0 : vx_audio_length(int(clip)); }

VoiceId WebAudio::CreateVoice(VoiceKind) { return voices.Add({ vx_audio_voice() }); }

// A voice given no clip (missing or broken) plays silence: it stops and is
// free again at once.
void WebAudio::Play(VoiceId voice, ClipId clip, WrapMode wrap, const std::string&)
{
    if (const Voice* v = voices.Find(voice)) {
        Apply(*v);
        if (clip == 0)
            vx_audio_stop(v->id);
        else
            vx_audio_play(v->id, int(clip), wrap == WrapMode::Loop ? 1 : 0);
    }
}

void WebAudio::Stop(VoiceId voice)
{
    if (const Voice* v = voices.Find(voice))
        vx_audio_stop(v->id);
}

void WebAudio::Pause(VoiceId voice)
{
    if (const Voice* v = voices.Find(voice))
        vx_audio_pause(v->id);
}

void WebAudio::Resume(VoiceId voice)
{
    if (const Voice* v = voices.Find(voice))
        vx_audio_resume(v->id);
}

// A paused voice still counts as playing, as on the desktop: it holds its
// clip, so the sound manager does not hand its channel to another effect.
bool WebAudio::IsPlaying(VoiceId voice) const
{
    const Voice* v = voices.Find(voice);
    return v && vx_audio_playing(v->id);
}

void WebAudio::SetVolume(VoiceId voice, float volume)
{
    if (const Voice* v = voices.SetVolume(voice, volume))
        Apply(*v);
}

void WebAudio::SetMute(VoiceId voice, bool mute)
{
    if (const Voice* v = voices.SetMute(voice, mute))
        Apply(*v);
}

void WebAudio::Apply(const Voice& voice) { vx_audio_volume(voice.id, voice.Level()); }

} // namespace engine
