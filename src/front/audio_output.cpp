/*
 * Hands the frame's audio requests to a mixer that SDL's callback reads on its own thread.
 */
#include "front/audio_output.h"

namespace front {

AudioOutput::AudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = &AudioOutput::mixCallback;
  wanted.userdata = this;
  // Allowing no changes makes SDL convert for the hardware, so the callback can rely on mono
  // floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

AudioOutput::~AudioOutput() {
  // Closed before mixer_ is destroyed, so no callback can use it afterwards.
  if (device_) SDL_CloseAudioDevice(device_);
}

void AudioOutput::update(platform::Audio& audio) {
  std::vector<platform::AudioRequest> requests = audio.takeRequests();
  // Tested after the requests are taken, so they do not pile up without a device.
  if (!device_) return;
  // Made here, not in the mixing thread, where synthesising would break up the sound.
  for (const platform::AudioRequest& request : requests)
    if (request.clip) request.clip->samples();
  SDL_LockAudioDevice(device_);
  mixer_.take(std::move(requests));
  mixer_.follow(audio);
  SDL_UnlockAudioDevice(device_);
  // SDL opens devices paused, matching paused_ at first, so the first unpaused update starts the
  // sound.
  if (audio.paused() != paused_) {
    paused_ = audio.paused();
    SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
  }
}

void AudioOutput::mixCallback(void* self, Uint8* stream, int bytes) {
  static_cast<AudioOutput*>(self)->mixer_.mix(reinterpret_cast<float*>(stream),
                                              bytes / static_cast<int>(sizeof(float)));
}

}  // namespace front
