/*
 * Remembers where the finger went down, so the lift lands on the same spot and happens once.
 */
#include "automation/finger_tap.h"

#include "platform/input.h"

namespace automation {

void FingerTap::start(platform::Input& input, platform::Vec2 at) {
  input.fingerDown(fingerId_, at);
  down_ = at;
}

void FingerTap::advance(platform::Input& input) {
  if (!down_) return;
  input.fingerUp(fingerId_, *down_);
  down_.reset();
}

}  // namespace automation
