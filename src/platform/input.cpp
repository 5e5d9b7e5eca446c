/*
 * Collects key, mouse and finger changes between frames and turns them into state that holds still
 * for one frame. Feeding calls set edge flags or update fingers_; beginFrame builds touches_ from
 * those fingers, and endFrame clears the edges and drops fingers whose last phase was shown.
 * Readers therefore belong between the two. Touches set by setTouches bypass this path until the
 * next fingerDown.
 */
#include "platform/input.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {

namespace {
// Two touches count as one multi-tap when close in time and place, as on phones.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 40.0f;

bool isKnownAxis(std::string_view name) {
  return name == kAxisHorizontal || name == kAxisVertical || name == kAxisMouseX ||
         name == kAxisMouseY;
}
}  // namespace

Input::Input(Log& log) : log_(log) {
  for (std::string_view name : {kAxisHorizontal, kAxisVertical, kAxisMouseX, kAxisMouseY}) {
    axes_.emplace(std::string(name), 0.0f);
    // The virtual axes start with the same names, but setVirtualAxis may add others, while the
    // physical set stays fixed.
    virtualAxes_.emplace(std::string(name), 0.0f);
  }
}

float Input::axis(std::string_view name) const {
  const auto found = axes_.find(name);
  if (found != axes_.end()) return found->second;
  // The insert succeeds only the first time a name is seen, which limits the warning to one per
  // name.
  if (reportedUnknownAxes_.insert(std::string(name)).second)
    log_.warning("Input axis \"" + std::string(name) + "\" is not set up; it reads 0");
  return 0.0f;
}

float Input::virtualAxis(std::string_view name) const {
  const auto found = virtualAxes_.find(name);
  return found != virtualAxes_.end() ? found->second : 0.0f;
}

void Input::setVirtualAxis(std::string_view name, float value) {
  const auto found = virtualAxes_.find(name);
  if (found != virtualAxes_.end()) {
    found->second = value;
  } else {
    virtualAxes_.emplace(std::string(name), value);
  }
}

void Input::setAxis(std::string_view name, float value) {
  if (!isKnownAxis(name)) {
    axis(name);  // reports it
    return;
  }
  // The find cannot miss as long as the constructor adds each name that isKnownAxis accepts; keep
  // the two lists in step.
  axes_.find(name)->second = value;
}

void Input::press(Button& button) {
  // A repeated press of a held button makes no new edge and leaves it taken; only a press after a
  // release clears that.
  if (!button.held) {
    button.pressed = true;
    button.taken = false;
  }
  button.held = true;
}

void Input::release(Button& button) {
  // A button pressed and released between two frames has both edges set with held false, so the
  // tap is still seen.
  if (button.held) button.released = true;
  button.held = false;
}

void Input::pressKey(Key key) {
  tell({InputChange::Kind::KeyDown, key});
  press(keys_[index(key)]);
}
void Input::releaseKey(Key key) {
  tell({InputChange::Kind::KeyUp, key});
  release(keys_[index(key)]);
}
void Input::pressMouse(MouseButton button) {
  press(mouse_[index(button)]);
}
void Input::releaseMouse(MouseButton button) {
  release(mouse_[index(button)]);
}

Input::Finger* Input::finger(int fingerId) {
  // Lifted fingers are skipped, so an id reused before the old finger is dropped finds the new
  // one.
  const auto found = std::find_if(fingers_.begin(), fingers_.end(),
                                  [&](const Finger& f) { return f.id == fingerId && !f.up; });
  return found == fingers_.end() ? nullptr : &*found;
}

int Input::tapCountFor(Vec2 position) const {
  // A negative lastTapTime_ means no finger has been lifted yet. A tap lifted at 1.0 s with count
  // 1, then a touch at 1.4 s and 30 pixels away, gives 2; at 1.6 s it gives 1 again.
  const bool continues = lastTapTime_ >= 0.0 && clock_ - lastTapTime_ <= kMultiTapSeconds &&
                         glm::length(position - lastTapPosition_) <= kMultiTapPixels;
  return continues ? lastTapCount_ + 1 : 1;
}

void Input::fingerDown(int fingerId, Vec2 position) {
  tell({InputChange::Kind::FingerDown, {}, fingerId, position});
  scriptedTouches_ = false;
  if (Finger* existing = finger(fingerId)) existing->up = true;  // a lost up event
  Finger added;
  added.id = fingerId;
  added.position = added.lastPosition = position;
  added.tapCount = tapCountFor(position);
  added.down = true;
  fingers_.push_back(added);
}

void Input::fingerMove(int fingerId, Vec2 position) {
  tell({InputChange::Kind::FingerMove, {}, fingerId, position});
  if (Finger* moving = finger(fingerId)) {
    moving->position = position;
    moving->moved = true;
  }
}

void Input::fingerUp(int fingerId, Vec2 position) {
  tell({InputChange::Kind::FingerUp, {}, fingerId, position});
  if (Finger* lifted = finger(fingerId)) {
    lifted->position = position;
    lifted->up = true;
    // The multi-tap gap is measured from this lift to the next touch. A canceled finger does not
    // update it.
    lastTapTime_ = clock_;
    lastTapPosition_ = position;
    lastTapCount_ = lifted->tapCount;
  }
}

void Input::fingerCancel(int fingerId) {
  tell({InputChange::Kind::FingerCancel, {}, fingerId});
  if (Finger* canceled = finger(fingerId)) {
    canceled->up = true;
    canceled->canceled = true;
  }
}

void Input::setTouches(std::vector<Touch> touches) {
  scriptedTouches_ = true;
  // Moves and lifts that still arrive for the dropped fingers find nothing and change no touch.
  fingers_.clear();
  touches_ = std::move(touches);
}

TouchPhase Input::phaseOf(Finger& f) const {
  // A finger that went down and up between two frames still shows its Began first.
  if (!f.reported) return TouchPhase::Began;
  if (f.up) return f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  return f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
}

void Input::beginFrame(double realFrameTime) {
  // The clock runs under scripted touches too, and moves only here, so all changes fed between two
  // frames share one time.
  clock_ += realFrameTime;
  if (scriptedTouches_) return;
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch touch;
    touch.fingerId = f.id;
    touch.position = f.position;
    // Several moves between frames add up: from x 10 to 14 to 20 reads as one delta of 10.
    touch.deltaPosition = f.position - f.lastPosition;
    touch.phase = phaseOf(f);
    touch.tapCount = f.tapCount;
    touches_.push_back(touch);
    // A finger already up but showing Began stays false here, so endFrame keeps it and the next
    // frame can show its Ended or Canceled.
    f.shownLast = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    f.reported = true;
    f.down = false;
    f.moved = false;
    f.lastPosition = f.position;
  }
}

void Input::endFrame() {
  focusLost_ = false;
  for (Button& key : keys_)
    key.pressed = key.released = false;
  for (Button& button : mouse_)
    button.pressed = button.released = false;
  if (scriptedTouches_) return;
  // Fingers whose Ended or Canceled phase this frame showed are gone.
  std::erase_if(fingers_, [](const Finger& f) { return f.shownLast; });
}

}  // namespace platform
