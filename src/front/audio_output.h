// Plays the engine's audio requests through the sound device, mixing one voice per audio
// source. With no device (no sound card, as on CI) the game goes on silent.
#pragma once

#include <SDL.h>

#include "front/voice_mixer.h"
#include "platform/audio/audio.h"

namespace front {

class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool available() const { return device_ != 0; }
  // Once a frame: takes the new requests, the muted channels and the global pause.
  void update(platform::Audio& audio);

 private:
  static void mixCallback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  VoiceMixer mixer_;  // guarded by the device lock
  bool paused_ = true;
};

}  // namespace front
