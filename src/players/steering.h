// How far a footballer or keeper turns toward a point, as a ratio of his full turn.
#pragma once

#include "platform/math.h"

namespace game {

// The ratio for a point at `local` (in the turner's own frame): its sideways share x / |L|,
// 0 for a point at zero distance. With `behindRule`, a point behind (z < 0) that lies on
// the line of facing gives 10, so the turner comes about. Exactly behind is never exactly
// 0 in floats, so a negligible ratio counts as on the line.
float steerRatio(platform::Vec3 local, bool behindRule);

}  // namespace game
