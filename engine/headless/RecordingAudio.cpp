#include "RecordingAudio.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Printable.h"
#include "engine/core/ResourceFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <istream>
#include <optional>

namespace engine {

namespace {

uint32_t ReadLittle(const std::array<unsigned char, 8>& bytes, size_t offset, size_t count)
{
    uint32_t value = 0;
    for (size_t i = count; i-- > 0;)
        value = (value << 8) | bytes[offset + i];
    return value;
}

// The length of a WAV file in seconds from its header alone: the bytes of
// its "data" chunk divided by the byte rate of its "fmt " chunk. A data
// chunk that claims more bytes than the file holds (a truncated file) counts
// only what is there. Nothing when the file is missing or not a WAV.
std::optional<double> WavLength(std::istream* opened)
{
    if (!opened || !*opened)
        return std::nullopt;
    std::istream& file = *opened;
    file.seekg(0, std::ios::end);
    const std::streamoff fileSize = file.tellg();
    file.seekg(0);

    std::array<unsigned char, 8> chunk {};
    std::array<unsigned char, 4> wave {};
    if (!file.read(reinterpret_cast<char*>(chunk.data()), 8) || !file.read(reinterpret_cast<char*>(wave.data()), 4))
        return std::nullopt;
    if (std::string(chunk.begin(), chunk.begin() + 4) != "RIFF" || std::string(wave.begin(), wave.end()) != "WAVE")
        return std::nullopt;

    std::optional<uint32_t> byteRate;
    while (file.read(reinterpret_cast<char*>(chunk.data()), 8)) {
        const std::string id(chunk.begin(), chunk.begin() + 4);
        const uint32_t size = ReadLittle(chunk, 4, 4);
        const std::streamoff body = file.tellg();
        if (id == "fmt ") {
            std::array<unsigned char, 8> format {};
            std::array<unsigned char, 8> rate {};
            if (size < 16 || !file.read(reinterpret_cast<char*>(format.data()), 8)
                || !file.read(reinterpret_cast<char*>(rate.data()), 8))
                return std::nullopt;
            byteRate = ReadLittle(rate, 0, 4);
        } else if (id == "data") {
            if (!byteRate || *byteRate == 0)
                return std::nullopt;
            const std::streamoff available = std::max<std::streamoff>(fileSize - body, 0);
            return static_cast<double>(std::min<std::streamoff>(size, available)) / *byteRate;
        }
        // Chunks are padded to an even length.
        file.seekg(body + size + (size & 1));
    }
    return std::nullopt;
}

} // namespace

RecordingAudio::RecordingAudio(std::function<double()> now)
    : now(std::move(now))
{
}

ClipId RecordingAudio::LoadClip(const ResourceFiles& files, const std::string& path)
{
    const std::string where = files.Where(path);
    if (auto known = clipsByFile.find(where); known != clipsByFile.end())
        return known->second;
    const std::optional<double> length = WavLength(files.Open(path).get());
    const ClipId id = length ? AddClip(*length) : 0;
    if (!length)
        std::cerr << Diagnostics::Prefix() << "sound " << Printable(where)
                  << " cannot be read (no WAV file with a length); it plays as silence\n";
    clipsByFile.emplace(where, id);
    return id;
}

ClipId RecordingAudio::AddClip(double lengthSeconds)
{
    clipLengths.push_back(lengthSeconds);
    return static_cast<ClipId>(clipLengths.size());
}

double RecordingAudio::ClipLength(ClipId clip) const
{
    return clip == 0 || clip > clipLengths.size() ? 0.0 : clipLengths[clip - 1];
}

VoiceId RecordingAudio::CreateVoice(VoiceKind) { return voices.Add({}); }

// Every start is recorded, also of a clip that could not be loaded: the
// game asked for the sound, and the recording says which.
void RecordingAudio::Play(VoiceId voice, ClipId clip, WrapMode wrap, const std::string& resourcePath)
{
    const double time = now();
    plays.push_back(PlayRecord { resourcePath, voice, time });
    if (Voice* v = voices.Find(voice)) {
        v->clip = clip;
        v->loop = wrap == WrapMode::Loop;
        v->start = time;
        v->paused = false;
    }
}

void RecordingAudio::Stop(VoiceId voice)
{
    if (Voice* v = voices.Find(voice)) {
        v->clip = 0;
        v->paused = false;
    }
}

void RecordingAudio::Pause(VoiceId voice)
{
    if (Voice* v = voices.Find(voice); v && !v->paused) {
        v->paused = true;
        v->pausedAt = now();
    }
}

// The clip goes on where it stood: the paused span is added to its start.
void RecordingAudio::Resume(VoiceId voice)
{
    if (Voice* v = voices.Find(voice); v && v->paused) {
        v->start += now() - v->pausedAt;
        v->paused = false;
    }
}

// A paused voice still holds its clip and counts as playing, as SDL_mixer
// reports a paused channel, so both backends choose channels alike.
bool RecordingAudio::IsPlaying(VoiceId voice) const
{
    const Voice* v = voices.Find(voice);
    if (!v || v->clip == 0)
        return false;
    if (v->loop || v->paused)
        return true;
    return now() - v->start < ClipLength(v->clip);
}

void RecordingAudio::SetVolume(VoiceId voice, float volume) { voices.SetVolume(voice, volume); }

void RecordingAudio::SetMute(VoiceId voice, bool mute) { voices.SetMute(voice, mute); }

float RecordingAudio::VolumeOf(VoiceId voice) const
{
    const Voice* v = voices.Find(voice);
    return v ? v->volume : 0.0f;
}

bool RecordingAudio::MutedOf(VoiceId voice) const
{
    const Voice* v = voices.Find(voice);
    return v && v->mute;
}

} // namespace engine
