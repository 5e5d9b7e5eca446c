// The loading screen: its bar fills, then it hands over from the overview camera to the
// match; on the first level it opens the instructions panel with the time held still.
#pragma once

#include "platform/ref.h"
#include "shell/ui_manager.h"

namespace platform {
class Image;
}

namespace game {

class LoadingScreen : public UIScreen {
 public:
  platform::Ref<platform::Image> loadingBar;
  platform::ObjectRef GamePlay;
  platform::ObjectRef Joystick;
  platform::ObjectRef OverViewCam;
  platform::ObjectRef Ins;
  platform::ObjectRef Ins_Main;

  void OverViewCamOff();
  void OverViewCamOn();

 protected:
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace game
