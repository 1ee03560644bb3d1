/*
 * Plays clips through audio source components and checks on the fixture's audio device when their
 * voices sound and stop. Frame() moves time on, so a voice ends by itself after enough frames
 * unless its source loops. Two sources on one node must not disturb each other.
 */
#include "engine/core/AudioSource.h"

#include "SceneFixture.h"

namespace engine::testing_support {
namespace {

using AudioSourceTest = SceneTest;

TEST_F(AudioSourceTest, PlaysItsClipOnItsOwnVoiceUntilItEndsOrItsNodeGoes)
{
    ClipId half = audio.AddClip(0.5);
    Node* node = scene.CreateNode("Sound");
    auto* music = node->AddComponent<AudioSource>(VoiceKind::Music);
    auto* effect = node->AddComponent<AudioSource>();
    EXPECT_FALSE(effect->IsPlaying());

    effect->SetClip(AudioClip { "Sounds/0", half, 0.5 });
    effect->SetVolume(0.25f);
    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_EQ(audio.Plays()[0].clip, "Sounds/0");
    EXPECT_EQ(audio.VolumeOf(audio.Plays()[0].voice), 0.25f);
    for (int i = 0; i < 31; ++i)
        Frame();
    EXPECT_FALSE(effect->IsPlaying());

    music->SetClip(AudioClip { "Sounds/bgm_00", half, 0.5 });
    music->SetLoop(WrapMode::Loop);
    music->Play();
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_TRUE(music->IsPlaying());
    // The voice is noted while the source exists, because destroying the node takes the component
    // with it and only the device can be asked afterwards.
    VoiceId musicVoice = audio.Plays().back().voice;
    node->Destroy();
    Frame();
    EXPECT_FALSE(audio.IsPlaying(musicVoice));
}

TEST_F(AudioSourceTest, MissingClipPlaysSilence)
{
    auto* source = scene.CreateNode("Sound")->AddComponent<AudioSource>();
    // This clip has a name but no id from AddClip, so Play() finds nothing to start.
    source->SetClip(AudioClip { "Sounds/none" });
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
} // namespace engine::testing_support
