// What a camera can see, to skip drawing what it cannot: the rasteriser pays for every
// draw, seen or not.
#pragma once

#include <array>
#include <vector>

#include "platform/math.h"

namespace front {

// A mesh's box in its own space.
struct LocalBounds {
  platform::Vec3 min{0.0f};
  platform::Vec3 max{0.0f};
};

LocalBounds boundsOf(const std::vector<platform::Vec3>& vertices);

class Frustum {
 public:
  // The six planes of a GL clip-space view (x, y and z within -w..w).
  explicit Frustum(const platform::Mat4& viewProjection);

  // False only when the box, placed by `model`, is wholly outside one plane.
  bool mayShow(const platform::Mat4& model, const LocalBounds& bounds) const;

 private:
  std::array<platform::Vec4, 6> planes_;
};

}  // namespace front
