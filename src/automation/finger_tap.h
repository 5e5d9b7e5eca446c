// A tap as a finger makes it: down on one frame, up on the next, so the screen sees the
// press and then the click, exactly as from a touch screen.
#pragma once

#include <optional>

#include "platform/math.h"

namespace platform {
class Input;
}

namespace automation {

class FingerTap {
 public:
  explicit FingerTap(int fingerId) : fingerId_(fingerId) {}

  // Puts the finger down now; it comes up on the next `advance`.
  void start(platform::Input& input, platform::Vec2 at);
  // Once a frame, before it runs and before any `start`: lifts the finger put down the
  // frame before.
  void advance(platform::Input& input);
  bool busy() const { return down_.has_value(); }

 private:
  int fingerId_;
  std::optional<platform::Vec2> down_;
};

}  // namespace automation
