// Looks about with the mouse: yaw from "Mouse X", pitch from "Mouse Y" held within limits.
#pragma once

#include "platform/component.h"

namespace game {

enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

class MouseLook : public platform::Component {
 public:
  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 15.0f;
  float sensitivityY = 15.0f;
  // Kept for the designers; the yaw is not limited.
  float minimumX = -360.0f;
  float maximumX = 360.0f;
  float minimumY = -60.0f;
  float maximumY = 60.0f;
  float rotationY = 0.0f;

 protected:
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace game
