// The sound device's mixer: the settings' Sound switch silences the effects and not the
// music, Music the music only, and a muted loop plays on unheard.
#include <gtest/gtest.h>

#include <vector>

#include "front/voice_mixer.h"

namespace {

using platform::AudioChannel;

std::shared_ptr<const platform::AudioClip> steady(float level, std::size_t samples) {
  return std::make_shared<platform::AudioClip>("steady", 44100, std::vector<float>(samples, level));
}

platform::AudioRequest play(std::uint64_t voice, float level, AudioChannel channel, bool loop) {
  return {platform::AudioRequest::Kind::Play, voice, steady(level, 100), 1.0f, loop, channel};
}

class VoiceMixerTest : public ::testing::Test {
 protected:
  VoiceMixerTest() {
    mixer.take(
        {play(1, 0.25f, AudioChannel::Effects, false), play(2, 0.5f, AudioChannel::Music, true)});
  }
  float first(int frames = 10) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    mixer.mix(out.data(), frames);
    return out.front();
  }
  front::VoiceMixer mixer;
  platform::Audio audio;
};

TEST_F(VoiceMixerTest, EachChannelIsSilencedApart) {
  EXPECT_FLOAT_EQ(first(), 0.75f);
  audio.setMuted(AudioChannel::Effects, true);
  mixer.follow(audio);
  EXPECT_FLOAT_EQ(first(), 0.5f);  // the music plays on
  audio.setMuted(AudioChannel::Effects, false);
  audio.setMuted(AudioChannel::Music, true);
  mixer.follow(audio);
  EXPECT_FLOAT_EQ(first(), 0.25f);
}

TEST_F(VoiceMixerTest, MutedVoicesPlayOnSoMusicComesBackAndEffectsRunOut) {
  audio.setMuted(AudioChannel::Effects, true);
  audio.setMuted(AudioChannel::Music, true);
  mixer.follow(audio);
  EXPECT_FLOAT_EQ(first(150), 0.0f);  // longer than the effect: it has run out unheard
  EXPECT_EQ(mixer.voiceCount(), 1u);
  audio.setMuted(AudioChannel::Effects, false);
  audio.setMuted(AudioChannel::Music, false);
  mixer.follow(audio);
  EXPECT_FLOAT_EQ(first(), 0.5f);
  mixer.take({{platform::AudioRequest::Kind::Stop, 2, nullptr, 1.0f, true, AudioChannel::Music}});
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
