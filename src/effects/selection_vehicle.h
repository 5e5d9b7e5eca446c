// A turntable: turns its object 20 degrees a second about its vertical axis, and puts it
// back where it started whenever it is enabled.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace game {

class SelectionVehicle : public platform::Component {
 public:
  platform::Vec3 initPosition{0.0f};

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onFrame() override;
};

}  // namespace game
