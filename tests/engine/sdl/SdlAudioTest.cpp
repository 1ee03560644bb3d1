#include "engine/sdl/SdlAudio.h"

#include "SdlTestFiles.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// SDL's dummy device plays in real time without a sound card, so channels
// really are busy while a clip plays.
//
// SDL_mixer marks a pause with the tick count, which reads 0 in the first
// millisecond after SDL starts; the timer is kept running so that a pause
// right after opening the device is a pause.
class SdlAudioTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SDL_InitSubSystem(SDL_INIT_TIMER);
        SDL_Delay(2);
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    SdlAudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~SdlAudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    SdlTestFiles files;
};

TEST_F(SdlAudioTest, ClipsPlayOnTheirVoicesAndStop)
{
    SdlAudio audio;
    ASSERT_TRUE(audio.IsOpen());
    const ClipId clip = audio.LoadClip(files.Files(), files.Sound("0", 2.0));
    ASSERT_NE(clip, 0u);
    EXPECT_NEAR(audio.ClipLength(clip), 2.0, 0.01);
    const VoiceId music = audio.CreateVoice(VoiceKind::Music);
    const VoiceId effect = audio.CreateVoice(VoiceKind::Effect);
    audio.Play(music, clip, WrapMode::Loop, "Sounds/bgm_00");
    audio.Play(effect, clip, WrapMode::Once, "Sounds/0");
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(effect));
    audio.Pause(music);
    EXPECT_TRUE(Mix_Paused(0));
    EXPECT_TRUE(audio.IsPlaying(music)); // paused, it keeps its clip
    audio.Resume(music);
    EXPECT_FALSE(Mix_Paused(0));
    audio.Stop(effect);
    EXPECT_FALSE(audio.IsPlaying(effect));
    EXPECT_TRUE(audio.IsPlaying(music));
}

// While the loop sleeps, a silent device is held (its thread stops) and a
// playing one is not; a paused voice is silent. Released, it plays on.
TEST_F(SdlAudioTest, OnlyASilentDeviceIsHeld)
{
    SdlAudio audio;
    const ClipId clip = audio.LoadClip(files.Files(), files.Sound("0", 2.0));
    const VoiceId effect = audio.CreateVoice(VoiceKind::Effect);
    audio.HoldIfSilent();
    EXPECT_TRUE(audio.IsHeld());
    audio.Release();
    audio.Play(effect, clip, WrapMode::Once, "Sounds/0");
    audio.HoldIfSilent();
    EXPECT_FALSE(audio.IsHeld());
    audio.Pause(effect);
    audio.HoldIfSilent();
    EXPECT_TRUE(audio.IsHeld());
    audio.Release();
    audio.Resume(effect);
    EXPECT_TRUE(audio.IsPlaying(effect));
}

TEST_F(SdlAudioTest, MissingOrBrokenClipsAreSilence)
{
    SdlAudio audio;
    const auto broken = files.Root() / "broken.wav";
    std::ofstream(broken) << "not a sound";
    EXPECT_EQ(audio.LoadClip(files.Files(), "absent.wav"), 0u);
    EXPECT_EQ(audio.LoadClip(files.Files(), "broken.wav"), 0u);
    EXPECT_EQ(audio.ClipLength(0), 0.0);
    const VoiceId voice = audio.CreateVoice(VoiceKind::Effect);
    audio.Play(voice, 0, WrapMode::Once, "Sounds/absent");
    EXPECT_FALSE(audio.IsPlaying(voice));
}

// A broken sound asked for through the resources is named once, by the
// backend that knows why; a missing one once, by the resources.
TEST_F(SdlAudioTest, ABrokenOrMissingSoundIsNamedOnce)
{
    SdlAudio audio;
    Resources resources(files.Files(), audio);
    std::ofstream(files.Root() / "broken.wav") << "not a sound";
    for (const char* name : { "broken", "absent" }) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(resources.LoadClip(name).IsValid());
        EXPECT_FALSE(resources.LoadClip(name).IsValid());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find((files.Root() / (std::string(name) + ".wav")).string()), std::string::npos) << said;
    }
}

TEST_F(SdlAudioTest, VolumeAndMuteReachTheMixerChannel)
{
    SdlAudio audio;
    audio.CreateVoice(VoiceKind::Music); // channel 0
    const VoiceId second = audio.CreateVoice(VoiceKind::Effect);
    audio.SetVolume(second, 0.25f);
    EXPECT_EQ(Mix_Volume(1, -1), 32);
    audio.SetMute(second, true);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
    audio.SetMute(second, false);
    EXPECT_EQ(Mix_Volume(1, -1), 32);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, MinimisingHoldsOnlyWhatTheGameDidNotPause)
{
    SdlAudio audio;
    const ClipId clip = audio.LoadClip(files.Files(), files.Sound("0", 2.0));
    const VoiceId music = audio.CreateVoice(VoiceKind::Music);
    const VoiceId effect = audio.CreateVoice(VoiceKind::Effect);
    audio.Play(music, clip, WrapMode::Loop, "Sounds/bgm_00");
    audio.Play(effect, clip, WrapMode::Once, "Sounds/0");
    audio.Pause(effect);
    audio.PauseAll();
    EXPECT_TRUE(Mix_Paused(0));
    audio.ResumeAll();
    EXPECT_FALSE(Mix_Paused(0));
    EXPECT_TRUE(Mix_Paused(1));
}

// No usable device (here: a driver that does not exist) falls back to the
// silent dummy device, and sound keeps working as far as the game can tell.
TEST_F(SdlAudioTest, WithoutADeviceTheGamePlaysSilently)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio audio;
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_STREQ(audio.DriverName(), "dummy");
    const ClipId clip = audio.LoadClip(files.Files(), files.Sound("1", 1.0));
    ASSERT_NE(clip, 0u);
    const VoiceId voice = audio.CreateVoice(VoiceKind::Effect);
    audio.Play(voice, clip, WrapMode::Once, "Sounds/1");
    EXPECT_TRUE(audio.IsPlaying(voice));
}

} // namespace
