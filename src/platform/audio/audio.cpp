/*
 * Turns play and stop calls on sources into a queue of requests for a sound device to take. Each
 * source keeps its own countdown in real time, so isPlaying works without a device. Enabling a
 * source tracks it so that Audio::advance reaches it; disabling stops and untracks it.
 */
#include "platform/audio/audio.h"

#include "platform/engine.h"

namespace platform {

// frames_ is declared before samples_, so the size is read before the vector is moved away.
AudioClip::AudioClip(std::string clipName, int rate, std::vector<float> samples)
    : name(std::move(clipName)),
      sampleRate(rate),
      frames_(samples.size()),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string clipName, int rate, std::size_t frames, Wave wave)
    : name(std::move(clipName)),
      sampleRate(rate),
      frames_(frames),
      samples_([frames, rate, wave = std::move(wave)](std::vector<float>& samples) {
        samples.resize(frames);
        // Frame i is the wave at i / rate seconds: at rate 44100, frame 22050 is asked for 0.5.
        for (std::size_t i = 0; i < frames; ++i)
          samples[i] = wave(static_cast<float>(i) / static_cast<float>(rate));
      }) {}

namespace {
std::uint64_t voiceOf(const AudioSource& source) {
  // Index in the high 32 bits, generation in the low: index 2 with generation 5 gives 0x200000005.
  return (static_cast<std::uint64_t>(source.referable().handle.index) << 32) |
         source.referable().handle.generation;
}
}  // namespace

void AudioSource::play() {
  if (!clip || !isActiveAndEnabled()) return;
  playing_ = true;
  remaining_ = clip->seconds();
  ++timesPlayed_;
  engine().audio().request({AudioRequest::Kind::Play, voiceOf(*this), clip, volume, loop, channel});
}

void AudioSource::stop() {
  // A clip that has run out is no longer playing, so it sends no Stop request.
  if (!playing_) return;
  playing_ = false;
  engine().audio().request({AudioRequest::Kind::Stop, voiceOf(*this), clip, volume, loop, channel});
}

void AudioSource::advance(float realSeconds) {
  if (!playing_ || loop) return;
  remaining_ -= realSeconds;
  if (remaining_ <= 0.0f) playing_ = false;
}

void AudioSource::onEnabled() {
  engine().audio().track(*this);
  if (playOnEnable) play();
}

void AudioSource::onDisabled() {
  stop();
  engine().audio().untrack(*this);
}

std::vector<AudioRequest> Audio::takeRequests() {
  std::vector<AudioRequest> taken;
  taken.swap(pending_);
  return taken;
}

void Audio::request(AudioRequest request) {
  // With no device taking them (headless), old requests go rather than pile up.
  constexpr std::size_t kMaxPending = 256;
  ++requestCount_;
  if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
  pending_.push_back(std::move(request));
}

void Audio::track(AudioSource& source) {
  sources_.push_back(&source);
}

void Audio::untrack(const AudioSource& source) {
  std::erase_if(sources_,
                [&](const Ref<AudioSource>& ref) { return !ref || ref.get() == &source; });
}

void Audio::advance(float realSeconds) {
  // Countdowns stand still during a pause, so a paused sound still counts as playing.
  if (paused_) return;
  for (const Ref<AudioSource>& ref : sources_) {
    if (AudioSource* source = ref.get()) source->advance(realSeconds);
  }
}

}  // namespace platform
