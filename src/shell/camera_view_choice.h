// The player's match camera: the match screen's camera button and C (Y on a gamepad)
// cycle its views, and the choice is kept in the settings store for the next match and
// the next run.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
}

namespace game {

class Camera_Script;

class CameraViewChoice : public platform::Component {
 public:
  // By how many changes from the view a match opens with.
  static constexpr const char* kViewNames[] = {"Wide", "Close", "Far", "High"};

  platform::Ref<Camera_Script> camera;
  platform::Ref<platform::Text> label;  // "Camera: Wide"

  // Bound to the camera button.
  void Next();

 protected:
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace game
