#include "players/steering.h"

#include <cmath>

namespace game {

namespace {
constexpr float kOnTheLine = 1e-3f;  // about 0.06 degrees off the line of facing
constexpr float kComeAbout = 10.0f;
}  // namespace

float steerRatio(platform::Vec3 local, bool behindRule) {
  const float distance = platform::length(local);
  const float ratio = distance > 0.0f ? local.x / distance : 0.0f;
  if (behindRule && local.z < 0.0f && std::abs(ratio) < kOnTheLine) return kComeAbout;
  return ratio;
}

}  // namespace game
