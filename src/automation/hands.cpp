/*
 * Turns ground directions into stick pushes and back through the view's axes, and draws random
 * hand timings.
 */
#include "automation/hands.h"

#include <cmath>

#include "platform/random.h"

namespace automation {

using platform::Vec2;
using platform::Vec3;

Vec2 stickFor(Vec3 way, const Picture& seen) {
  const Vec3 right = seen.viewRight;
  const Vec3 forward = seen.viewForward;
  // Cramer's rule solves right * x + forward * y = way over x and z; near-zero det means parallel
  // or vanishing axes, which would blow up the division below.
  const float det = right.x * forward.z - right.z * forward.x;
  if (std::abs(det) < 1e-4f || !platform::isFinite(way)) return Vec2(0.0f);
  const Vec2 push((way.x * forward.z - way.z * forward.x) / det,
                  (right.x * way.z - right.z * way.x) / det);
  return platform::safeNormalize(push);
}

Vec3 groundWayOf(Vec2 stick, const Picture& seen) {
  const Vec3 way = seen.viewRight * stick.x + seen.viewForward * stick.y;
  return platform::safeNormalize(Vec3(way.x, 0.0f, way.z));
}

float nextChangeGap(platform::Random& random) {
  return random.range(0.10f, 0.15f);
}

float tapLength(platform::Random& random) {
  return random.range(0.08f, 0.13f);
}

}  // namespace automation
