#include "platform/physics/segment_box.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

float squaredDistanceToBox(Vec3 point, Vec3 halfExtents) {
  float sum = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const float outside =
        point[axis] - std::clamp(point[axis], -halfExtents[axis], halfExtents[axis]);
    sum += outside * outside;
  }
  return sum;
}

}  // namespace

// Along the segment the squared distance is a sum of one quadratic per axis that the point
// lies outside the box on, so it is quadratic between the places where the segment crosses
// a face's plane: the least of each piece's own minimum and the ends is the answer.
float segmentToBoxDistance(Vec3 from, Vec3 to, Vec3 halfExtents) {
  const Vec3 along = to - from;
  // The pieces' ends in order: 0, the crossings, 1 (kept sorted as they are added).
  std::array<float, 8> breaks{0.0f, 1.0f};
  std::size_t count = 2;
  for (int axis = 0; axis < 3; ++axis) {
    if (along[axis] == 0.0f) continue;
    for (float face : {-halfExtents[axis], halfExtents[axis]}) {
      const float t = (face - from[axis]) / along[axis];
      if (!(t > 0.0f && t < 1.0f)) continue;
      std::size_t at = count++;
      for (; breaks[at - 1] > t; --at)
        breaks[at] = breaks[at - 1];
      breaks[at] = t;
    }
  }

  float best =
      std::min(squaredDistanceToBox(from, halfExtents), squaredDistanceToBox(to, halfExtents));
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const float low = breaks[i];
    const float high = breaks[i + 1];
    const Vec3 middle = from + along * ((low + high) * 0.5f);
    float slope = 0.0f;
    float curvature = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
      const float face = std::clamp(middle[axis], -halfExtents[axis], halfExtents[axis]);
      if (face == middle[axis]) continue;
      slope += along[axis] * (face - from[axis]);
      curvature += along[axis] * along[axis];
    }
    const float t = curvature > 0.0f ? std::clamp(slope / curvature, low, high) : low;
    best = std::min(best, squaredDistanceToBox(from + along * t, halfExtents));
  }
  return std::sqrt(best);
}

}  // namespace platform
