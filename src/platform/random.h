// The one seedable random generator of the game. The same seed gives the same sequence
// on every platform: the engine is the standard Mersenne Twister and the mapping to
// ranges is our own, not the library's implementation-defined distributions.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) { reseed(seed); }
  void reseed(std::uint32_t seed);
  std::uint32_t seed() const { return seed_; }

  // Uniform float in [low, high], both ends included.
  float range(float low, float high);
  // Uniform integer in [low, high), high excluded; low when the range is empty.
  int range(int low, int high);
  // Uniform float in [0, 1].
  float unit() { return range(0.0f, 1.0f); }

 private:
  std::mt19937 engine_;
  std::uint32_t seed_ = 1;
};

}  // namespace platform
