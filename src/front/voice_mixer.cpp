/*
 * Play requests become voices that remember their place in a clip, and mix() adds them up and
 * moves them on. Requests and mute states should be handed over before the mix that is to reflect
 * them.
 */
#include "front/voice_mixer.h"

#include <algorithm>
#include <cstring>

namespace front {

void VoiceMixer::take(std::vector<platform::AudioRequest> requests) {
  for (platform::AudioRequest& request : requests) {
    // The old voice goes first whatever the request is. So a Play restarts its source from the
    // first sample, and a stop, or a Play without a clip, just leaves it silent.
    std::erase_if(voices_, [&](const Voice& voice) { return voice.id == request.voice; });
    if (request.kind == platform::AudioRequest::Kind::Play && request.clip)
      voices_.push_back({request.voice, std::move(request.clip), 0, request.volume, request.loop,
                         request.channel});
  }
}

void VoiceMixer::follow(const platform::Audio& audio) {
  for (platform::AudioChannel channel :
       {platform::AudioChannel::Effects, platform::AudioChannel::Music})
    muted_[static_cast<std::size_t>(channel)] = audio.muted(channel);
}

float VoiceMixer::gain(platform::AudioChannel channel) const {
  return muted_[static_cast<std::size_t>(channel)] ? 0.0f : 1.0f;
}

void VoiceMixer::mix(float* out, int frames) {
  std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(std::max(frames, 0)));
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = voice.clip->samples();
    const float loudness = voice.volume * gain(voice.channel);
    // The test for an empty clip matters for loops, where going back to 0 would still be past the
    // end.
    for (int i = 0; i < frames && !samples.empty(); ++i) {
      if (voice.position >= samples.size()) {
        if (!voice.loop) break;
        // A looping clip of 100 samples fills 256 frames as 100, 100 and 56, and the next call
        // goes on from sample 56.
        voice.position = 0;
      }
      out[i] += samples[voice.position++] * loudness;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.clip->frames(); });
  // Clamping waits until the voices are summed: two at 0.8 make 1.6, which is cut to 1.
  for (int i = 0; i < frames; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace front
