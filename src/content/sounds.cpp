#include "content/sounds.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace content {

namespace {

constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;

SoundPtr synthesise(const char* name, float seconds, const std::function<float(float)>& wave) {
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  const auto count = static_cast<std::size_t>(seconds * kRate);
  clip->samples.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    clip->samples[i] = wave(static_cast<float>(i) / kRate);
  return clip;
}

// Repeatable white noise in [-1, 1].
class Noise {
 public:
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_ = 12345u;
};

float whistle(float t, float start, float length) {
  const float local = t - start;
  if (local < 0.0f || local > length) return 0.0f;
  const float envelope = std::min(1.0f, local * 40.0f) * std::min(1.0f, (length - local) * 20.0f);
  const float trill = 1.0f + 0.5f * std::sin(kTau * 38.0f * local);
  return 0.25f * envelope * trill * std::sin(kTau * 2900.0f * local);
}

}  // namespace

SoundPtr goalSound() {
  Noise noise;
  float low = 0.0f;
  return synthesise("goal", 3.0f, [noise, low](float t) mutable {
    low += 0.08f * (noise.next() - low);  // a crowd is mostly low rumble
    const float swell = std::min(1.0f, t / 0.4f) * std::exp(-std::max(0.0f, t - 0.8f) * 1.2f);
    return 0.9f * swell * low + whistle(t, 0.05f, 0.35f);
  });
}

SoundPtr clickSound() {
  return synthesise("click", 0.05f, [](float t) {
    return 0.5f * std::exp(-t * 120.0f) * std::sin(kTau * 1200.0f * t);
  });
}

SoundPtr whistleSound() {
  return synthesise("whistle", 0.6f, [](float t) { return whistle(t, 0.0f, 0.55f); });
}

}  // namespace content
