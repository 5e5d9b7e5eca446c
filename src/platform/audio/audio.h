// Sound as a model: audio sources say what should play, the engine keeps the global
// pause, and whoever owns a sound device (the window) takes the requests and plays them.
// Headless runs only record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/made_once.h"
#include "platform/ref.h"

namespace platform {

// Samples given at once, or made from a wave the first time they are played.
class AudioClip {
 public:
  using Wave = std::function<float(float seconds)>;  // -1..1

  std::string name;
  int sampleRate = 44100;

  AudioClip() = default;
  AudioClip(std::string clipName, int rate, std::vector<float> samples);
  AudioClip(std::string clipName, int rate, std::size_t frames, Wave wave);

  // Mono, -1..1. Safe to ask from any thread; the first ask of a waved clip makes them.
  const std::vector<float>& samples() const { return samples_.get(); }
  std::size_t frames() const { return frames_; }
  float seconds() const {
    return sampleRate > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate) : 0.0f;
  }

 private:
  std::size_t frames_ = 0;
  MadeOnce<float> samples_;
};

// Sound effects and music can be silenced apart.
enum class AudioChannel { Effects, Music };

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  AudioChannel channel = AudioChannel::Effects;
  // Starts playing whenever the source is enabled.
  bool playOnEnable = false;

  void play();
  void stop();
  // Until the clip has run out (in real time), or until stopped; a loop plays on.
  bool isPlaying() const { return playing_; }
  int timesPlayed() const { return timesPlayed_; }

  // Engine use.
  void advance(float realSeconds);

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  bool playing_ = false;
  float remaining_ = 0.0f;
  int timesPlayed_ = 0;
};

struct AudioRequest {
  enum class Kind { Play, Stop } kind;
  std::uint64_t voice;  // the source that asked: one voice a source
  std::shared_ptr<const AudioClip> clip;
  float volume;
  bool loop;
  AudioChannel channel = AudioChannel::Effects;
};

class Audio {
 public:
  // Silences every source while on; survives scene loads.
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  // A muted channel's sources play on unheard, so music comes back where it has got to.
  bool muted(AudioChannel channel) const { return muted_[index(channel)]; }
  void setMuted(AudioChannel channel, bool muted) { muted_[index(channel)] = muted; }

  // Requests since the last call, oldest first.
  std::vector<AudioRequest> takeRequests();
  // Every request ever made, for tests and diagnostics.
  std::size_t requestCount() const { return requestCount_; }

  // Engine use.
  void request(AudioRequest request);
  void track(AudioSource& source);
  void untrack(const AudioSource& source);
  void advance(float realSeconds);

 private:
  static std::size_t index(AudioChannel channel) { return static_cast<std::size_t>(channel); }

  bool paused_ = false;
  bool muted_[2] = {false, false};
  std::vector<AudioRequest> pending_;
  std::size_t requestCount_ = 0;
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace platform
