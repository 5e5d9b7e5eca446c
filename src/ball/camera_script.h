// The match camera: trails its target with a fixed offset in open play and during goal
// kicks, easing 5 % of the gap a frame; stands behind the taker during a corner.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

class Camera_Script : public platform::Component {
 public:
  bool isTriggering = false;
  float distanceAdder = 0.0f;
  float distanceAdder2 = 0.0f;
  bool isExit = false;
  platform::ObjectRef target;
  platform::Vec3 targetOffsetPos{20.0f, 14.0f, 0.0f};
  platform::Vec3 oldPos{0.0f};

  // Cycles the three views by the offset's x: 20 → 35 → 45 (higher) → 20.
  void ChangeCamView();

 protected:
  void onLateFrame() override;
};

}  // namespace game
