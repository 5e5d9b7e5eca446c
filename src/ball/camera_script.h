// The match camera: trails its target with a fixed offset in open play and during goal
// kicks, easing 5 % of the gap a frame; stands behind the taker during a corner. Four
// views: the opening one, which looks ahead of the ball, then the three of the offset's x.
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
  // Where the camera looks, from the target: ahead of the ball shows more of the pitch
  // the attack runs into. Only the opening view has one.
  platform::Vec3 lookAhead{0.0f};
  // The view a match opens with, which follows the highest of the three.
  platform::Vec3 openingOffset{20.0f, 14.0f, 0.0f};
  platform::Vec3 openingLookAhead{0.0f};

  // Cycles the views by the offset's x: 20 → 35 → 45 (higher) → the opening view → 20; any
  // other x goes to 20. The offset's z stays.
  void ChangeCamView();
  // Takes up the opening view, then `changes` further ones.
  void showView(int changes);
  // How many changes from the opening view the current one is: 0 to 3.
  int viewIndex() const;

 protected:
  void onLateFrame() override;
};

}  // namespace game
