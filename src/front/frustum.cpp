#include "front/frustum.h"

#include <algorithm>
#include <cmath>

namespace front {

using platform::Vec3;
using platform::Vec4;

LocalBounds boundsOf(const std::vector<Vec3>& vertices) {
  if (vertices.empty()) return {};
  LocalBounds bounds{vertices.front(), vertices.front()};
  for (const Vec3& v : vertices) {
    bounds.min = glm::min(bounds.min, v);
    bounds.max = glm::max(bounds.max, v);
  }
  return bounds;
}

Frustum::Frustum(const platform::Mat4& viewProjection) {
  const platform::Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::mayShow(const platform::Mat4& model, const LocalBounds& bounds) const {
  // The box in the world: its centre moved, its half size spread over the world's axes.
  const Vec3 centre = Vec3(model * Vec4((bounds.min + bounds.max) * 0.5f, 1.0f));
  const Vec3 half = (bounds.max - bounds.min) * 0.5f;
  const glm::mat3 spread(glm::abs(Vec3(model[0])), glm::abs(Vec3(model[1])),
                         glm::abs(Vec3(model[2])));
  const Vec3 extent = spread * half;
  return std::none_of(planes_.begin(), planes_.end(), [&](const Vec4& plane) {
    const Vec3 normal(plane);
    const float reach = glm::dot(extent, glm::abs(normal));
    const float distance = glm::dot(normal, centre) + plane.w;
    // A matrix gone bad (NaN) draws, as it did before culling.
    return distance + reach < 0.0f;
  });
}

}  // namespace front
