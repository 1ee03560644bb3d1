/*
 * Plays music and effects through SoundManager in a headless run, then judges them by the run's
 * list of plays and by the audio sources on the manager's node. A voice id stands for the channel
 * that played, so equal ids mean a reused channel and different ids mean separate ones. The clip
 * lengths are chosen so that a channel is known to be busy or idle at a given time.
 */
#include "SoundManager.h"
#include "ShellWorld.h"
#include "engine/core/AudioSource.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Keeps the order of the components, which the tests index by: 0 is the music, 1 to 5 are the
// effects. The node still owns the sources.
std::vector<engine::AudioSource*> Channels(engine::Node& node)
{
    std::vector<engine::AudioSource*> channels;
    for (const auto& component : node.Components())
        if (auto* source = dynamic_cast<engine::AudioSource*>(component.get()))
            channels.push_back(source);
    return channels;
}

class SoundManagerTest : public ::testing::Test {
protected:
    // The two sounds replace ShellWorld's half-second ones and must be written before the start.
    // The frame lets the first scene run before Instance is asked for.
    void SetUp() override
    {
        world.WriteSound("0", 2.0);
        world.WriteSound("1", 0.1);
        run = &world.Start();
        run->Frames(1);
        sound = SoundManager::Instance();
        ASSERT_NE(sound, nullptr);
    }
    // One entry for each play of the clip, in order; a dropped effect leaves none. Clips are named
    // by path without extension, as in "Sounds/0".
    std::vector<engine::VoiceId> VoicesOf(const std::string& clip) const
    {
        std::vector<engine::VoiceId> voices;
        for (const auto& play : run->Audio().Plays())
            if (play.clip == clip)
                voices.push_back(play.voice);
        return voices;
    }

    ShellWorld world;
    engine::HeadlessRun* run = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, CreatesOneLoopingMusicChannelAndFiveEffectChannels)
{
    const std::vector<engine::AudioSource*> channels = Channels(sound->GetNode());
    ASSERT_EQ(channels.size(), 6u);
    EXPECT_EQ(channels[0]->Loop(), engine::WrapMode::Loop);
    // The application controller's start-up volumes.
    EXPECT_FLOAT_EQ(channels[0]->Volume(), 0.15f);
    for (size_t i = 1; i < channels.size(); ++i) {
        EXPECT_EQ(channels[i]->Loop(), engine::WrapMode::Once);
        EXPECT_FLOAT_EQ(channels[i]->Volume(), 0.25f);
    }
}

TEST_F(SoundManagerTest, ASixthEffectInOneFrameIsDropped)
{
    // No frame passes between the calls, so no channel can fall idle again. Five distinct voices
    // show that no effect cut off another.
    for (int i = 0; i < 6; ++i)
        sound->PlaySe(SoundManager::SeName::SE_0);
    const std::vector<engine::VoiceId> voices = VoicesOf("Sounds/0");
    EXPECT_EQ(voices.size(), 5u);
    EXPECT_EQ(std::set<engine::VoiceId>(voices.begin(), voices.end()).size(), 5u);
}

TEST_F(SoundManagerTest, AnEffectTakesTheFirstIdleChannel)
{
    sound->PlaySe("0"); // 2 s: channel 1 stays busy
    sound->PlaySe("1"); // 0.1 s on channel 2
    // After 0.2 s the 0.1 s sound has ended, while the 2 s one still has 1.8 s to go.
    run->Seconds(0.2);
    sound->PlaySe("2");
    ASSERT_EQ(VoicesOf("Sounds/2").size(), 1u);
    EXPECT_EQ(VoicesOf("Sounds/2").front(), VoicesOf("Sounds/1").front());
    EXPECT_NE(VoicesOf("Sounds/2").front(), VoicesOf("Sounds/0").front());
}

TEST_F(SoundManagerTest, AMissingEffectIsSilentAndLeavesTheChannelsFree)
{
    // ShellWorld writes sounds 0 to 6 only. Had the two failed plays each taken a channel, just
    // three of the five that follow would be heard.
    sound->PlaySe("9");
    sound->PlaySe("9");
    for (int i = 0; i < 5; ++i)
        sound->PlaySe("0");
    EXPECT_EQ(VoicesOf("Sounds/0").size(), 5u);
}

TEST_F(SoundManagerTest, PlayBgmTwiceRestartsTheMusic)
{
    sound->PlayBgm(SoundManager::BgmName::BGM_GAME);
    run->Seconds(1.0);
    sound->PlayBgm(SoundManager::BgmName::BGM_GAME);
    const std::vector<engine::VoiceId> voices = VoicesOf("Sounds/bgm_00");
    ASSERT_EQ(voices.size(), 2u);
    // The second call restarts the piece on the same voice instead of layering it over the first.
    EXPECT_EQ(voices[0], voices[1]);
    run->Seconds(40.0); // longer than the piece: it loops
    EXPECT_TRUE(Channels(sound->GetNode())[0]->IsPlaying());
    sound->StopBgm();
    EXPECT_FALSE(Channels(sound->GetNode())[0]->IsPlaying());
}

// Right after creation the fields hold 0.25 and 0.3 while the channels keep
// the platform's volume, so only a different value reaches them.
TEST_F(SoundManagerTest, VolumeSettersActOnlyOnAChange)
{
    engine::Node* node = run->GetScene().CreateNode("FreshSound");
    SoundManager* fresh = node->AddComponent<SoundManager>();
    const std::vector<engine::AudioSource*> channels = Channels(*node);
    ASSERT_EQ(channels.size(), 6u);

    // These equal the initial fields, 0.3 for effects and 0.25 for music, so the channels stay at
    // 1.0.
    fresh->SetVolumeSe(0.3f);
    fresh->SetVolumeBgm(0.25f);
    for (engine::AudioSource* channel : channels)
        EXPECT_FLOAT_EQ(channel->Volume(), 1.0f);

    // Differs from 0.3, so it reaches the five effect channels and leaves the music alone.
    fresh->SetVolumeSe(0.25f);
    EXPECT_FLOAT_EQ(channels[0]->Volume(), 1.0f);
    for (size_t i = 1; i < channels.size(); ++i)
        EXPECT_FLOAT_EQ(channels[i]->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(fresh->GetVolumeSe(), 0.25f);

    fresh->SetMute(true);
    for (engine::AudioSource* channel : channels)
        EXPECT_TRUE(channel->Mute());
}

TEST_F(SoundManagerTest, InstanceIsSearchedAgainOnceItsNodeIsGone)
{
    // The fixture's sound pointer dangles once the node is gone; Instance must find the
    // replacement rather than return the old address.
    sound->GetNode().Destroy();
    run->Frames(1);
    engine::Node* node = run->GetScene().CreateNode("SoundManager");
    SoundManager* replacement = node->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), replacement);
}

} // namespace
