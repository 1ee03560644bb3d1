#include "engine/core/VoiceTable.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

struct Channel {
    int channel = 0;
};

TEST(VoiceTableTest, VoicesAreNumberedFromOneWithTheBackendsOwnRecord)
{
    VoiceTable<Channel> voices;
    const VoiceId first = voices.Add({ 7 });
    const VoiceId second = voices.Add({ 9 });
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(voices.Count(), 2u);
    EXPECT_EQ(voices.Find(second)->channel, 9);
    std::vector<int> channels;
    for (const auto& voice : voices)
        channels.push_back(voice.channel);
    EXPECT_EQ(channels, (std::vector<int> { 7, 9 }));
    // No voice 0, none never handed out; a change asked of them changes nothing.
    for (const VoiceId none : { VoiceId(0), VoiceId(3) }) {
        EXPECT_EQ(voices.Find(none), nullptr);
        EXPECT_EQ(voices.SetVolume(none, 0.5f), nullptr);
        EXPECT_EQ(voices.SetMute(none, true), nullptr);
    }
}

// The level a library is told: the volume, kept within 0 ... 1, and nothing
// while muted, which keeps the volume for when it is unmuted.
TEST(VoiceTableTest, TheLevelIsTheVolumeWithinItsRangeOrNothingWhileMuted)
{
    VoiceTable<Channel> voices;
    const VoiceId voice = voices.Add({});
    EXPECT_EQ(voices.Find(voice)->Level(), 1.0f);
    const struct {
        float volume;
        bool mute;
        float level;
    } cases[] = { { 0.25f, false, 0.25f }, { 1.5f, false, 1.0f }, { -0.5f, false, 0.0f }, { 0.25f, true, 0.0f },
        { 0.6f, false, 0.6f } };
    for (const auto& c : cases) {
        EXPECT_EQ(voices.SetVolume(voice, c.volume), voices.Find(voice));
        EXPECT_EQ(voices.SetMute(voice, c.mute), voices.Find(voice));
        EXPECT_EQ(voices.Find(voice)->Level(), c.level) << c.volume << (c.mute ? " muted" : "");
    }
    voices.SetMute(voice, true);
    EXPECT_EQ(voices.Find(voice)->volume, 0.6f);
}

} // namespace
