// Tells the event log what the shell does between frames: scene loads, game status and
// screen changes, and adverts shown. It looks once after each frame.
#pragma once

#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace automation {

class ShellWatch {
 public:
  void afterFrame(platform::Engine& engine);

 private:
  int scene_ = -1;
  std::optional<int> status_;
  std::optional<int> screen_;
  int advertsShown_ = 0;
};

}  // namespace automation
