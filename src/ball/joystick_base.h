// The joystick's pad at rest: drawn, under the stick, where the stick rests, while the
// stick's own graphic (the knob) follows the finger. A child of the stick, so it shows and
// hides with it.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class Joystick_Script;

class JoystickBase : public platform::Component {
 public:
  platform::Ref<Joystick_Script> stick;

 protected:
  void onFirstFrame() override;
};

}  // namespace game
