// The pause screen: the score and the clock as they stood, and the way back to the match.
#pragma once

#include "platform/ref.h"
#include "shell/ui_manager.h"

namespace platform {
class Text;
}

namespace game {

class GamePause : public UIScreen {
 public:
  // The score and the clock, which the match screen shows and the pause screen covers.
  platform::Ref<platform::Text> standing;

  void OnResume();

 protected:
  void onEnabled() override;
};

}  // namespace game
