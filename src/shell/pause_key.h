// Escape pauses the match and resumes it, as the pause and resume buttons do; the
// desktop maps a gamepad's Start to it. A window that loses the player's attention pauses
// the match too, and leaves the resuming to him.
#pragma once

#include "platform/component.h"

namespace game {

class PauseKey : public platform::Component {
 protected:
  void onFrame() override;
};

}  // namespace game
