// Plays the engine's audio requests through the sound device, mixing one voice per audio
// source. With no device (no sound card, as on CI) the game goes on silent.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"

namespace app {

class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool available() const { return device_ != 0; }
  // Once a frame: takes the new requests and follows the global pause.
  void update(platform::Audio& audio);

 private:
  struct Voice {
    std::uint64_t id;
    std::shared_ptr<const platform::AudioClip> clip;
    std::size_t position;
    float volume;
    bool loop;
  };
  static void mixCallback(void* self, Uint8* stream, int bytes);
  void mix(float* out, int frames);

  SDL_AudioDeviceID device_ = 0;
  std::vector<Voice> voices_;  // guarded by the device lock
  bool paused_ = true;
};

}  // namespace app
