// Ways and distances across the ground (height left out), as the newcomer judges them.
#pragma once

#include <cmath>

#include "platform/math.h"

namespace automation {

// Unit length across the ground, or zero.
inline platform::Vec3 acrossGround(platform::Vec3 v) {
  return platform::safeNormalize(platform::Vec3(v.x, 0.0f, v.z));
}

inline float degreesApart(platform::Vec3 a, platform::Vec3 b) {
  return platform::degrees(platform::safeAcos(glm::dot(acrossGround(a), acrossGround(b))));
}

inline float groundDistance(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace automation
