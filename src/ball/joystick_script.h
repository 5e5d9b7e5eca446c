// The on-screen touch joystick: latches one finger, moves its graphic under it inside a
// box (or, as a touch pad, measures the finger's travel), and publishes a -1..1 value
// with a dead zone and a tap count to the virtual "Horizontal" and "Vertical" axes.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/rect.h"
#include "platform/ref.h"

namespace platform {
class ScreenTexture;
struct Touch;
}  // namespace platform

namespace game {

struct Boundary {
  platform::Vec2 min{0.0f};
  platform::Vec2 max{0.0f};
};

class Joystick_Script;

// What every joystick shares: the list that lets one take a finger from the others.
struct JoystickShared {
  static constexpr const char* joysticksTag = "joystick";
  static constexpr float tapTimeDelta = 0.3f;
  std::vector<platform::Ref<Joystick_Script>> joysticks;
  bool enumeratedJoysticks = false;
};

class Joystick_Script : public platform::Component {
 public:
  static constexpr float kTouchedAlpha = 0.15f;
  static constexpr float kReleasedAlpha = 0.025f;

  bool touchPad = false;
  bool fadeGUI = false;
  platform::Vec2 deadZone{0.0f};
  bool normalize = false;
  int tapCount = -1;
  platform::Rect touchZone;
  int lastFingerId = -1;
  float tapTimeWindow = 0.0f;
  platform::Vec2 fingerDownPos{0.0f};
  platform::Ref<platform::ScreenTexture> gui;
  platform::Rect defaultRect;
  Boundary guiBoundary;
  platform::Vec2 guiTouchOffset{0.0f};
  platform::Vec2 guiCenter{0.0f};
  platform::Vec2 position{0.0f};

  bool isFingerDown() const { return lastFingerId != -1; }
  // Another joystick latched this finger: let it go if it was ours.
  void latchedFinger(int fingerId);
  void Restart();
  void Enable() { setEnabled(true); }
  void Disable() { setEnabled(false); }

 protected:
  void onCreated() override;
  void onFrame() override;
  void onDisabled() override;

 private:
  bool collectJoysticks();
  void latch(int fingerId, platform::Vec2 at);
  void follow(const platform::Touch& touch, platform::Vec2 at);
  void applyDeadZone();
  void publish();
  void setAlpha(float alpha);

  bool ready_ = false;  // creation completed; a joystick that failed it stays idle
};

}  // namespace game
