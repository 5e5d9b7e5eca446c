// Takes a run straight into play: completes the loading wait, closes the level's
// instruction panel and presses the kick-off, then removes itself. Automation uses it.
#pragma once

#include "platform/component.h"

namespace game {

class QuickStart : public platform::Component {
 protected:
  void onFrame() override;
};

}  // namespace game
