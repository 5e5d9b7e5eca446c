/*
 * Turns formulas into audio clips: a builder passes synthesise() a name, a length and a function
 * from time in seconds to a sample. The crowd sounds and the kick draw on Noise and so carry state
 * from sample to sample; their functions give the intended sound only when called once a sample,
 * in rising order of time. The others depend on t alone. Each builder call makes a new clip.
 */
#include "content/sounds.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace content {

namespace {

constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;

SoundPtr synthesise(const char* name, float seconds, platform::AudioClip::Wave wave) {
  return std::make_shared<platform::AudioClip>(
      name, kRate, static_cast<std::size_t>(seconds * kRate), std::move(wave));
}

// Repeatable white noise in [-1, 1].
class Noise {
 public:
  float next() {
    // The generator relies on unsigned overflow wrapping. The shift keeps the upper 24 bits, which
    // a float holds exactly: 0 maps to -1, and 2^23 to 0.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_ = 12345u;
};

float whistle(float t, float start, float length) {
  const float local = t - start;
  if (local < 0.0f || local > length) return 0.0f;
  // Rises over 25 ms and falls over 50 ms, so a blast starts and ends at zero without a click.
  const float envelope = std::min(1.0f, local * 40.0f) * std::min(1.0f, (length - local) * 20.0f);
  const float trill = 1.0f + 0.5f * std::sin(kTau * 38.0f * local);
  return 0.25f * envelope * trill * std::sin(kTau * 2900.0f * local);
}

}  // namespace

SoundPtr goalSound() {
  Noise noise;
  float low = 0.0f;
  // The noise and the filter's level are captured by value, so they live on in the clip; `mutable`
  // lets each sample update them.
  return synthesise("goal", 3.0f, [noise, low](float t) mutable {
    low += 0.08f * (noise.next() - low);  // a crowd is mostly low rumble
    const float swell = std::min(1.0f, t / 0.4f) * std::exp(-std::max(0.0f, t - 0.8f) * 1.2f);
    return 0.9f * swell * low + whistle(t, 0.05f, 0.35f);
  });
}

SoundPtr goalAgainstSound() {
  Noise noise;
  float low = 0.0f;
  return synthesise("goal against", 2.5f, [noise, low](float t) mutable {
    low += 0.04f * (noise.next() - low);  // lower and duller than a cheer
    const float groan = std::min(1.0f, t / 0.3f) * std::exp(-t * 1.5f);
    const float sigh = 0.12f * groan * std::sin(kTau * (220.0f - 60.0f * t) * t);
    return 0.7f * groan * low + sigh + whistle(t, 0.05f, 0.35f);
  });
}

SoundPtr crowdLoop() {
  Noise noise;
  float low = 0.0f;
  constexpr float kSeconds = 6.0f;
  return synthesise("crowd", kSeconds, [noise, low](float t) mutable {
    low += 0.05f * (noise.next() - low);
    // Swells a little and falls back; the ends meet so the loop does not click.
    const float swell = 0.75f + 0.25f * std::sin(kTau * t / kSeconds);
    // Fades the first and last 50 ms to zero, since the noise itself does not repeat; the swell
    // runs exactly one cycle and meets by itself.
    const float edge = std::min(1.0f, std::min(t, kSeconds - t) * 20.0f);
    return 0.5f * swell * edge * low;
  });
}

SoundPtr finalWhistleSound() {
  return synthesise("final whistle", 1.9f, [](float t) {
    return whistle(t, 0.0f, 0.25f) + whistle(t, 0.4f, 0.25f) + whistle(t, 0.8f, 1.0f);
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

SoundPtr kickSound() {
  Noise noise;
  return synthesise("kick", 0.15f, [noise](float t) mutable {
    // A falling low tone under a short scuff.
    const float pitch = 140.0f - 400.0f * t;
    // The pitch heard is the phase's rate of change, 140 - 800t, so it falls from 140 Hz to 20 Hz
    // by the clip's end.
    const float body = std::exp(-t * 30.0f) * std::sin(kTau * pitch * t);
    return 0.6f * body + 0.15f * std::exp(-t * 90.0f) * noise.next();
  });
}

SoundPtr musicTrack() {
  constexpr float kBeat = 0.5f;  // 120 beats a minute, a bar of four beats a chord
  // C, A minor, F, G: root, third and fifth, in hertz.
  static constexpr float kChords[4][3] = {{261.63f, 329.63f, 392.0f},
                                          {220.0f, 261.63f, 329.63f},
                                          {174.61f, 220.0f, 261.63f},
                                          {196.0f, 246.94f, 293.66f}};
  return synthesise("music", 16.0f * kBeat, [](float t) {
    // A chord lasts 2 seconds: t = 5 gives index 2, F. The remainder keeps the index in range.
    const float* chord = kChords[static_cast<int>(t / (4.0f * kBeat)) % 4];
    const float sinceBeat = std::fmod(t, kBeat);
    const float bass = 0.2f * std::exp(-sinceBeat * 5.0f) * std::sin(kTau * chord[0] * 0.5f * t);
    const float eighth = kBeat * 0.5f;
    const float sinceNote = std::fmod(t, eighth);
    // Notes count on across chords: at t = 2 the eighth note has index 8, so A minor opens on its
    // fifth, an octave up.
    const float note = chord[static_cast<int>(t / eighth) % 3] * 2.0f;
    const float arpeggio = 0.08f * std::exp(-sinceNote * 9.0f) * std::sin(kTau * note * t);
    return bass + arpeggio;
  });
}

}  // namespace content
