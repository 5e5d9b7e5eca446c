// The splash scene's bar: once it has filled, the next scene loads.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Image;
}

namespace game {

class Splash : public platform::Component {
 public:
  platform::Ref<platform::Image> loadingBar;

 protected:
  void onFrame() override;
};

}  // namespace game
