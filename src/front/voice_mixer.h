// Mixes the sounds that are playing into one mono stream: one voice an audio source, the
// engine's requests start and stop them, and a muted channel's voices play on unheard.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"

namespace front {

class VoiceMixer {
 public:
  void take(std::vector<platform::AudioRequest> requests);
  // Which channels are heard, as the engine says (its global pause silences both).
  void follow(const platform::Audio& audio);
  // Fills `out` with `frames` samples and moves every voice on; ended voices go.
  void mix(float* out, int frames);
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    std::uint64_t id;
    std::shared_ptr<const platform::AudioClip> clip;
    std::size_t position;
    float volume;
    bool loop;
    platform::AudioChannel channel;
  };
  float gain(platform::AudioChannel channel) const;

  std::vector<Voice> voices_;
  bool muted_[2] = {false, false};
};

}  // namespace front
