/*
 * Checks how long a voice counts as busy and how long a clip lasts, with no sound device and no
 * real waiting. RecordingAudio is given a function that tells the time, so a test sets a number,
 * calls Play, Pause or Stop, and asks IsPlaying at chosen moments. The second half builds small
 * WAV files in memory from PutLittle, Chunk, Format and Riff. Each one is written to a temporary
 * folder and loaded back through FolderFiles, and its length is compared with data bytes divided
 * by byte rate.
 */
#include "engine/headless/RecordingAudio.h"

#include "engine/core/FolderFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::ClipId;
using engine::FolderFiles;
using engine::RecordingAudio;
using engine::VoiceId;
using engine::VoiceKind;
using engine::WrapMode;

namespace {

class RecordingAudioTest : public testing::Test {
protected:
    // The clock lambda reads this member at each call, so assigning to it moves time for the audio
    // as well. It stands before audio because members are initialised in that order.
    double now = 0.0;
    RecordingAudio audio { [this] { return now; } };
};

TEST_F(RecordingAudioTest, VoiceIsBusyForItsClipsLengthInGameTime)
{
    const ClipId clip = audio.AddClip(0.5);
    const VoiceId voice = audio.CreateVoice(VoiceKind::Effect);
    // Starting at 1.0 rather than 0 shows that the end is start plus length: 1.0 + 0.5 = 1.5. At
    // exactly 1.5 the voice is already free.
    now = 1.0;
    audio.Play(voice, clip, WrapMode::Once, "Sounds/0");
    EXPECT_TRUE(audio.IsPlaying(voice));
    now = 1.49;
    EXPECT_TRUE(audio.IsPlaying(voice));
    now = 1.5;
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(RecordingAudioTest, LoopingVoiceIsBusyUntilStopped)
{
    const VoiceId music = audio.CreateVoice(VoiceKind::Music);
    audio.Play(music, audio.AddClip(2.0), WrapMode::Loop, "Sounds/bgm_00");
    // This is 500 lengths of the two-second clip, so only the loop can keep the voice busy.
    now = 1000.0;
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
}

TEST_F(RecordingAudioTest, PauseKeepsTheVoiceBusyAndResumeGoesOnWhereItStood)
{
    const VoiceId voice = audio.CreateVoice(VoiceKind::Effect);
    audio.Play(voice, audio.AddClip(1.0), WrapMode::Once, "Sounds/1");
    // 0.4 s of the one-second clip has played and 0.6 s is left. The pause lasts until 10.0, long
    // past the unpaused end at 1.0, so the resumed clip ends at 10.0 + 0.6 = 10.6.
    now = 0.4;
    audio.Pause(voice);
    now = 10.0;
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Resume(voice);
    now = 10.59;
    EXPECT_TRUE(audio.IsPlaying(voice));
    now = 10.6;
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(RecordingAudioTest, SilentClipIsNeverBusyButItsStartIsRecorded)
{
    const VoiceId first = audio.CreateVoice(VoiceKind::Effect);
    const VoiceId second = audio.CreateVoice(VoiceKind::Effect);
    now = 2.5;
    // Clip 0 stands for silence. The record keeps the name handed to Play, so a missing sound can
    // still be seen to have been asked for.
    audio.Play(first, 0, WrapMode::Once, "Sounds/missing");
    audio.Play(second, audio.AddClip(1.0), WrapMode::Once, "Sounds/3");
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));

    // An assertion that ends the test, because the lines below index both entries.
    ASSERT_EQ(audio.Plays().size(), 2u);
    EXPECT_EQ(audio.Plays()[0].clip, "Sounds/missing");
    EXPECT_EQ(audio.Plays()[0].voice, first);
    EXPECT_EQ(audio.Plays()[1].clip, "Sounds/3");
    EXPECT_EQ(audio.Plays()[1].voice, second);
    EXPECT_EQ(audio.Plays()[1].time, 2.5);
}

TEST_F(RecordingAudioTest, KeepsVolumeAndMutePerVoice)
{
    const VoiceId a = audio.CreateVoice(VoiceKind::Effect);
    const VoiceId b = audio.CreateVoice(VoiceKind::Effect);
    EXPECT_EQ(audio.VolumeOf(a), 1.0f);
    audio.SetVolume(a, 0.25f);
    audio.SetMute(b, true);
    EXPECT_EQ(audio.VolumeOf(a), 0.25f);
    EXPECT_EQ(audio.VolumeOf(b), 1.0f);
    EXPECT_FALSE(audio.MutedOf(a));
    EXPECT_TRUE(audio.MutedOf(b));
}

// --- clip lengths from WAV headers -------------------------------------------

void PutLittle(std::string& bytes, uint32_t value, int count)
{
    // Lowest byte first, as RIFF wants it: 44100 is 0xAC44, so a count of 2 appends 0x44 and then
    // 0xAC. The count may be at most 4, since a wider shift of a 32-bit value is undefined.
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The declared size is separate from the body so that a case can claim more data than it holds. An
// odd body gets one padding byte that the size does not count: "abc" declares 3 but takes 4. The
// id must be four characters long.
std::string Chunk(const std::string& id, const std::string& body, uint32_t declaredSize)
{
    std::string chunk = id;
    PutLittle(chunk, declaredSize, 4);
    return chunk + body + std::string(body.size() % 2, '\0');
}

// The fields add up to the 16 bytes declared at the end. For 44100 Hz, mono, 16 bits, the byte
// rate is 44100 * 1 * 16 / 8 = 88200 and a sample frame is 2 bytes. A sample rate of 0 makes the
// byte rate 0 too, which one case relies on.
std::string Format(uint32_t sampleRate, uint16_t channels, uint16_t bits)
{
    std::string body;
    PutLittle(body, 1, 2); // PCM
    PutLittle(body, channels, 2);
    PutLittle(body, sampleRate, 4);
    PutLittle(body, sampleRate * channels * bits / 8, 4);
    PutLittle(body, channels * bits / 8, 2);
    PutLittle(body, bits, 2);
    return Chunk("fmt ", body, 16);
}

std::string Riff(const std::string& chunks)
{
    std::string file = "RIFF";
    // The RIFF size counts the four letters of "WAVE" and the chunks, but not the eight bytes
    // before them.
    PutLittle(file, static_cast<uint32_t>(chunks.size() + 4), 4);
    return file + "WAVE" + chunks;
}

struct WavCase {
    const char* what;
    std::string contents;
    double length; // 0: clip 0
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const WavCase& c, std::ostream* out) { *out << c.what; }

std::vector<WavCase> WavCases()
{
    const std::string mono16 = Format(44100, 1, 16); // 88200 bytes a second
    const std::string half(44100, '\0');
    // Lengths follow from the bytes present. The stereo case has 8000 * 2 * 8 / 8 = 16000 bytes a
    // second, so 4000 bytes last 0.25 s. The truncated case declares 88200 bytes but holds 44100,
    // so it lasts 0.5 s and not 1.0.
    return {
        { "plain mono", Riff(mono16 + Chunk("data", half, 44100)), 0.5 },
        { "stereo 8-bit", Riff(Format(8000, 2, 8) + Chunk("data", std::string(4000, '\0'), 4000)), 0.25 },
        { "odd-sized chunk before the data is padded",
            Riff(mono16 + Chunk("LIST", "abc", 3) + Chunk("data", half, 44100)), 0.5 },
        { "truncated data counts what is there", Riff(mono16 + Chunk("data", half, 88200)), 0.5 },
        { "no data chunk", Riff(mono16), 0.0 },
        { "data before its format", Riff(Chunk("data", half, 44100) + mono16), 0.0 },
        { "zero byte rate", Riff(Format(0, 1, 16) + Chunk("data", half, 44100)), 0.0 },
        { "not a RIFF file", "OggS and some more bytes of something else", 0.0 },
        { "empty file", "", 0.0 },
    };
}

class RecordingAudioWav : public testing::TestWithParam<WavCase> {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder.
        directory = std::filesystem::temp_directory_path() / ("vellix-wav-" + std::to_string(getpid()));
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::filesystem::path directory;
};

TEST_P(RecordingAudioWav, ClipLengthIsDataBytesOverByteRateAndBrokenFilesAreSilent)
{
    const std::filesystem::path file = directory / "clip.wav";
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // LoadClip reads them.
    std::ofstream(file, std::ios::binary) << GetParam().contents;

    double now = 0.0;
    RecordingAudio audio([&] { return now; });
    const FolderFiles files(directory);
    const ClipId clip = audio.LoadClip(files, "clip.wav");
    EXPECT_EQ(clip != 0, GetParam().length > 0.0) << GetParam().what;
    EXPECT_DOUBLE_EQ(audio.ClipLength(clip), GetParam().length) << GetParam().what;
    // For a broken file both loads give 0, so this tells something about reuse only in the cases
    // with a length.
    EXPECT_EQ(audio.LoadClip(files, "clip.wav"), clip) << "loaded once";

    const VoiceId voice = audio.CreateVoice(VoiceKind::Effect);
    audio.Play(voice, clip, WrapMode::Once, "Sounds/0");
    // The clock stays at 0, the moment of the start, so the voice is busy exactly when the clip
    // has a length.
    EXPECT_EQ(audio.IsPlaying(voice), GetParam().length > 0.0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Headers, RecordingAudioWav, testing::ValuesIn(WavCases()));

TEST(RecordingAudioFileTest, MissingFileIsClipZero)
{
    RecordingAudio audio([] { return 0.0; });
    EXPECT_EQ(audio.LoadClip(FolderFiles("/nonexistent/game"), "Sounds/0.wav"), 0u);
    EXPECT_EQ(audio.ClipLength(0), 0.0);
}

} // namespace
