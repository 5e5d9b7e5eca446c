/*
 * Each frame moves the camera's angle and height part of the way to the target's, then places it
 * and aims it. Only those two lag; the horizontal distance is exact.
 */
#include "effects/smooth_follow_camera.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace game {

// From 350 to 10 the difference becomes 20, not -340, so halfway gives 360. The result is not
// wrapped back.
float lerpAngle(float from, float to, float t) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta < 0.0f) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return from + delta * platform::clampf(t, 0.0f, 1.0f);
}

void SmoothFollowCamera::onLateFrame() {
  platform::SceneObject* followed = target.get();
  if (!followed) return;
  const platform::Transform& aim = followed->transform();
  const float step = engine().time().frameTime();
  const float wantedAngle = aim.eulerAngles().y;
  const float wantedHeight = aim.position().y + height;
  const float angle = lerpAngle(transform().eulerAngles().y, wantedAngle, rotationDamping * step);
  const float currentHeight = platform::lerpf(transform().position().y, wantedHeight,
                                              platform::clampf(heightDamping * step, 0.0f, 1.0f));
  platform::Vec3 position = aim.position() - platform::axisRotation(platform::kWorldUp, angle) *
                                                 platform::kWorldForward * distance;
  // Replaces the target's own height with the eased one. The position must be set before lookAt,
  // which aims from it.
  position.y = currentHeight;
  transform().setPosition(position);
  transform().lookAt(aim.position());
}

}  // namespace game
