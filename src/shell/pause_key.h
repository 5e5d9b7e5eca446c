// Escape pauses the match, as the pause button does (and, as the pause screen's way back,
// presses its Resume); the desktop maps a gamepad's Start to it. A window that loses the
// player's attention pauses the match too, and leaves the resuming to him.

#pragma once

#include "platform/component.h"

namespace game {

class PauseKey : public platform::Component {
 protected:
  void onFrame() override;
};

}  // namespace game
