/*
 * Mixes the engine's sound requests into one mono stream. The game loop turns requests into voices
 * through update, while SDL calls mixCallback on its own audio thread to fill each buffer from
 * those same voices. The device lock keeps the two apart: SDL holds it during the callback, so mix
 * takes no lock itself.
 */
#include "app/audio_output.h"

#include <algorithm>
#include <cstring>

namespace app {

AudioOutput::AudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = &AudioOutput::mixCallback;
  wanted.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

AudioOutput::~AudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void AudioOutput::update(platform::Audio& audio) {
  std::vector<platform::AudioRequest> requests = audio.takeRequests();
  if (!device_) return;
  if (!requests.empty()) {
    SDL_LockAudioDevice(device_);
    for (platform::AudioRequest& request : requests) {
      // Any voice with the same id goes first, so a source never sounds twice at once, and a
      // request that isn't a Play with a clip simply stops it.
      std::erase_if(voices_, [&](const Voice& voice) { return voice.id == request.voice; });
      if (request.kind == platform::AudioRequest::Kind::Play && request.clip)
        voices_.push_back(
            {request.voice, std::move(request.clip), 0, request.volume, request.loop});
    }
    SDL_UnlockAudioDevice(device_);
  }
  // SDL opens a device paused, which matches the initial paused_, so the first update with the
  // game unpaused starts the sound.
  if (audio.paused() != paused_) {
    paused_ = audio.paused();
    SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
  }
}

void AudioOutput::mixCallback(void* self, Uint8* stream, int bytes) {
  static_cast<AudioOutput*>(self)->mix(reinterpret_cast<float*>(stream),
                                       bytes / static_cast<int>(sizeof(float)));
}

void AudioOutput::mix(float* out, int frames) {
  std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames));
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = voice.clip->samples;
    for (int i = 0; i < frames && !samples.empty(); ++i) {
      if (voice.position >= samples.size()) {
        if (!voice.loop) break;
        voice.position = 0;
      }
      out[i] += samples[voice.position++] * voice.volume;
    }
  }
  std::erase_if(voices_,
                [](const Voice& v) { return !v.loop && v.position >= v.clip->samples.size(); });
  for (int i = 0; i < frames; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace app
