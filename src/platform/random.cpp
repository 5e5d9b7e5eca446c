/*
 * Maps 32-bit draws from one engine to float or integer ranges, so results depend on the seed and
 * the order of calls.
 */
#include "platform/random.h"

#include <limits>

namespace platform {

void Random::reseed(std::uint32_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

float Random::range(float low, float high) {
  // A draw of 0 gives low and the largest draw gives high.
  const double unit = static_cast<double>(engine_()) / std::numeric_limits<std::uint32_t>::max();
  const double value = static_cast<double>(low) + (static_cast<double>(high) - low) * unit;
  return static_cast<float>(value);
}

int Random::range(int low, int high) {
  if (high <= low) return low;
  // Subtracting in 64 bits cannot overflow. For a span of 10, 2^32 % 10 is 6, so the six highest
  // draws are redrawn.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
  // Rejection keeps every value equally likely whatever the span.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw = 0;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(draw % span));
}

}  // namespace platform
