// The "tap to kick off" prompt of the match screen: shown while the shown match screen
// holds time still, gone as soon as time runs.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class KickOffPrompt : public platform::Component {
 public:
  platform::ObjectRef prompt;

 protected:
  void onEnabled() override;
  void onFrame() override;
};

}  // namespace game
