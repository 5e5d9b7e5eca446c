// The distance from a line segment to a box centred on the origin with its faces along the
// axes, zero when they meet: a capsule against a box is this less the capsule's radius.
#pragma once

#include "platform/math.h"

namespace platform {

float segmentToBoxDistance(Vec3 from, Vec3 to, Vec3 halfExtents);

}  // namespace platform
