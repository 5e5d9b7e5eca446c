// What the player is doing this frame: named axes, keys, touches and the mouse, plus the
// virtual axis layer that on-screen controls publish to. The window, a script or a test
// feeds it between frames; the frame loop settles edges and touch phases once per frame.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace platform {

class Log;

enum class Key {
  Space,
  LeftControl,
  RightControl,
  LeftShift,
  Escape,
  Enter,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  A,
  C,
  D,
  M,
  P,
  S,
  W,
  Count
};

// The keys that press the control the focus is on, and those that go back (the gamepad's A
// and B come as Space and Backspace).
inline constexpr Key kPressKeys[] = {Key::Enter, Key::Space};
// What presses a control over play that goes on, where Space passes.
inline constexpr Key kPressOverPlayKey = Key::Enter;
inline constexpr Key kBackKeys[] = {Key::Escape, Key::Backspace};

enum class MouseButton { Left, Right, Middle, Count };

// What the player last played with, so that the game can name the right key or button.
enum class InputDevice { Keyboard, Gamepad, Touch };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};  // pixels from the bottom-left corner
  Vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

inline constexpr std::string_view kAxisHorizontal = "Horizontal";
inline constexpr std::string_view kAxisVertical = "Vertical";
inline constexpr std::string_view kAxisMouseX = "Mouse X";
inline constexpr std::string_view kAxisMouseY = "Mouse Y";

// One thing the input was told, for a recording of the run.
struct InputChange {
  enum class Kind {
    KeyDown,
    KeyUp,
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    Device,
    Stick,
    Focus
  };
  Kind kind = Kind::KeyDown;
  Key key{};
  int finger = 0;
  Vec2 position{0.0f};  // pixels from the bottom-left corner; the stick's axes
  InputDevice device = InputDevice::Keyboard;
  bool focused = true;
};

class Input {
 public:
  explicit Input(Log& log);
  // Told of every key, finger and device change as it is fed in.
  void setChangeListener(std::function<void(const InputChange&)> listener) {
    changed_ = std::move(listener);
  }

  // ---- reading -------------------------------------------------------------------------
  // Physical axes; an unknown name reads 0 and is reported once.
  float axis(std::string_view name) const;
  // The on-screen control layer's axes under the same names.
  float virtualAxis(std::string_view name) const;
  void setVirtualAxis(std::string_view name, float value);

  // A key that the screen's controls took (Enter on a focused button) reads as not held,
  // pressed or released until it is pressed again.
  bool keyHeld(Key key) const { return keys_[index(key)].held && !keys_[index(key)].taken; }
  bool keyPressed(Key key) const { return keys_[index(key)].pressed && !keys_[index(key)].taken; }
  bool keyReleased(Key key) const { return keys_[index(key)].released && !keys_[index(key)].taken; }
  void takeKey(Key key) { keys_[index(key)].taken = true; }

  int touchCount() const { return static_cast<int>(touches().size()); }
  const Touch& touch(int index) const { return touches().at(static_cast<std::size_t>(index)); }
  // Empty while something covers the game (an advert) and takes the fingers itself.
  const std::vector<Touch>& touches() const { return touchesHidden_ ? noTouches_ : touches_; }
  const std::vector<Touch>& uncoveredTouches() const { return touches_; }
  void hideTouches(bool hidden) { touchesHidden_ = hidden; }

  bool mouseHeld(MouseButton button) const { return mouse_[index(button)].held; }
  bool mousePressed(MouseButton button) const { return mouse_[index(button)].pressed; }
  bool mouseReleased(MouseButton button) const { return mouse_[index(button)].released; }
  Vec2 mousePosition() const { return mousePosition_; }
  // The mouse has moved over the window and not left it since: what it points at shows so.
  bool mouseInWindow() const { return mouseInWindow_; }

  // Told by whoever feeds the input (the window, a script): the on-screen controls count
  // as touch, with a finger or the mouse.
  InputDevice deviceInUse() const { return deviceInUse_; }
  void setDeviceInUse(InputDevice device) {
    if (device != deviceInUse_) tell({InputChange::Kind::Device, {}, 0, {}, device});
    deviceInUse_ = device;
  }

  // ---- feeding -------------------------------------------------------------------------
  void setAxis(std::string_view name, float value);
  // Where the gamepad's stick stands (each axis -1 to 1, up positive), past its dead zone:
  // the run axes add it to the held keys'.
  Vec2 stick() const { return stick_; }
  void setStick(Vec2 stick) {
    if (stick != stick_) tell({InputChange::Kind::Stick, {}, 0, stick});
    stick_ = stick;
  }
  // Whether the game's window (or page) has the player's attention; `focusLost` holds for
  // the frame after it went elsewhere.
  bool focused() const { return focused_; }
  bool focusLost() const { return focusLost_; }
  void setFocused(bool focused) {
    if (focused == focused_) return;
    tell({InputChange::Kind::Focus, {}, 0, {}, deviceInUse_, focused});
    focused_ = focused;
    if (!focused) focusLost_ = true;
  }
  void pressKey(Key key);
  void releaseKey(Key key);
  void pressMouse(MouseButton button);
  void releaseMouse(MouseButton button);
  void setMousePosition(Vec2 position) {
    mousePosition_ = position;
    mouseInWindow_ = true;
  }
  void mouseLeftWindow() { mouseInWindow_ = false; }
  // Fingers: the frame that follows reports Began, Moved or Stationary, Ended or Canceled.
  void fingerDown(int fingerId, Vec2 position);
  void fingerMove(int fingerId, Vec2 position);
  void fingerUp(int fingerId, Vec2 position);
  void fingerCancel(int fingerId);
  // Replaces this frame's touches as they stand, for scripts that drive phases directly.
  void setTouches(std::vector<Touch> touches);

  // ---- frame loop ----------------------------------------------------------------------
  void beginFrame(double realFrameTime);
  void endFrame();

 private:
  struct Button {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool taken = false;
  };

  struct Finger {
    int id = 0;
    Vec2 position{0.0f};
    Vec2 lastPosition{0.0f};
    int tapCount = 1;
    bool down = false;  // went down since the last frame
    bool moved = false;
    bool up = false;
    bool canceled = false;
    bool reported = false;   // has been seen by at least one frame
    bool shownLast = false;  // this frame showed its Ended or Canceled phase
  };

  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  static std::size_t index(MouseButton button) { return static_cast<std::size_t>(button); }
  void tell(const InputChange& change) const {
    if (changed_) changed_(change);
  }
  static void press(Button& button);
  static void release(Button& button);
  Finger* finger(int fingerId);
  TouchPhase phaseOf(Finger& finger) const;
  int tapCountFor(Vec2 position) const;

  Log& log_;
  std::array<Button, static_cast<std::size_t>(Key::Count)> keys_{};
  std::array<Button, static_cast<std::size_t>(MouseButton::Count)> mouse_{};
  Vec2 mousePosition_{0.0f};
  bool mouseInWindow_ = false;
  InputDevice deviceInUse_ = InputDevice::Keyboard;
  Vec2 stick_{0.0f};
  bool focused_ = true;
  bool focusLost_ = false;
  std::map<std::string, float, std::less<>> axes_;
  std::map<std::string, float, std::less<>> virtualAxes_;
  mutable std::set<std::string, std::less<>> reportedUnknownAxes_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::vector<Touch> noTouches_;
  bool touchesHidden_ = false;
  bool scriptedTouches_ = false;
  double clock_ = 0.0;
  std::function<void(const InputChange&)> changed_;

  double lastTapTime_ = -1.0;
  Vec2 lastTapPosition_{0.0f};
  int lastTapCount_ = 0;
};

}  // namespace platform
