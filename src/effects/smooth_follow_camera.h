// A chase camera: stays `distance` behind its target and `height` above it, swinging round
// and rising after it with some lag.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class SmoothFollowCamera : public platform::Component {
 public:
  platform::ObjectRef target;
  float distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;

 protected:
  void onLateFrame() override;
};

// The way from `from` to `to` degrees by `t` (clamped to [0, 1]), round the short side.
float lerpAngle(float from, float to, float t);

}  // namespace game
