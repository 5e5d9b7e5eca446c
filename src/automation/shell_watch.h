// Tells the event log what the shell does between frames: scene loads, game status and
// screen changes, and adverts shown. It looks once after each frame.
#pragma once

#include <optional>
#include <string>

#include "platform/ref.h"

namespace platform {
class Engine;
}

namespace game {
class UIManager;
}

namespace automation {

class ShellWatch {
 public:
  void afterFrame(platform::Engine& engine);

 private:
  int scene_ = -1;
  platform::Ref<game::UIManager> screens_;
  std::optional<int> status_;
  std::optional<int> screen_;
  int advertsShown_ = 0;
};

}  // namespace automation
