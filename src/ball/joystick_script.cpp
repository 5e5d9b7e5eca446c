/*
 * Turns touches into the platform's horizontal and vertical axes. Creation fixes the resting
 * rectangle in pixels and enters the joystick in a list shared through the engine's globals; until
 * both are done, ready_ keeps it idle. On each frame a finger on the stick is latched and
 * followed, its offset becomes a position from -1 to 1, the dead zone shapes that, and the sum
 * over the list is published. The list also lets a joystick that latches a finger make the others
 * release it.
 */
#include "ball/joystick_script.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/globals.h"
#include "platform/gui/screen_texture.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/world.h"

namespace game {

using platform::Vec2;

void Joystick_Script::onCreated() {
  gui = object().getComponent<platform::ScreenTexture>();
  if (!gui || !gui->texture) {
    engine().log().error("Joystick object requires a valid texture!");
    object().setActive(false);
    return;
  }
  // A failed collection leaves ready_ false, so this joystick neither reads touches nor adds to
  // the axes.
  if (!collectJoysticks()) return;

  const platform::Screen& screen = engine().screen();
  const platform::Vec3 anchor = transform().position();
  defaultRect = gui->pixelRect;
  // The anchor is a fraction of the screen: 0.1 on a screen 1000 pixels wide adds 100. Once it is
  // in defaultRect, the transform keeps only its z.
  defaultRect.x += anchor.x * static_cast<float>(screen.width);
  defaultRect.y += anchor.y * static_cast<float>(screen.height);
  transform().setPosition({0.0f, 0.0f, anchor.z});
  gui->pixelRect = defaultRect;

  if (touchPad) {
    touchZone = defaultRect;
  } else {
    guiTouchOffset = {defaultRect.width * 0.5f, defaultRect.height * 0.5f};
    guiCenter = {defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
    // These limits are for the rectangle's corner, not its centre. With x 100 and width 80 the
    // corner runs from 60 to 140, which onFrame() turns into -1 to 1.
    guiBoundary.min = {defaultRect.x - guiTouchOffset.x, defaultRect.y - guiTouchOffset.y};
    guiBoundary.max = {defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
  }
  ready_ = true;
}

// The shared list is built by the first joystick. Joysticks made later (a reloaded scene's)
// add themselves, and references to destroyed ones read empty and are dropped.
bool Joystick_Script::collectJoysticks() {
  JoystickShared& shared = engine().globals().get<JoystickShared>();
  std::erase_if(shared.joysticks, [](const auto& ref) { return !ref; });
  auto join = [&shared](Joystick_Script* joystick) {
    // A joystick listed twice would count twice in publish()'s sum.
    if (std::find(shared.joysticks.begin(), shared.joysticks.end(), joystick) ==
        shared.joysticks.end())
      shared.joysticks.emplace_back(joystick);
  };
  if (!shared.enumeratedJoysticks) {
    const auto tagged = engine().world().findAllWithTag(JoystickShared::joysticksTag);
    shared.joysticks.reserve(tagged.size());
    for (platform::SceneObject* stick : tagged) {
      Joystick_Script* joystick = stick->getComponent<Joystick_Script>();
      if (!joystick) {
        // The list stays partly filled and unbuilt, so the next joystick tries again.
        engine().log().error(
            "Error collecting Joystick objects: Joystick gameObject found without a suitable "
            "Joystick component.");
        return false;
      }
      join(joystick);
    }
    shared.enumeratedJoysticks = true;
  }
  join(this);  // whatever its tag says, it publishes with the others
  return true;
}

void Joystick_Script::setAlpha(float alpha) {
  if (platform::ScreenTexture* graphic = gui.get()) graphic->color.a = alpha;
}

// Returns the stick to rest with no finger (-1). The tap count and its window are left alone, so
// taps still add up across lifts.
void Joystick_Script::Restart() {
  if (platform::ScreenTexture* graphic = gui.get()) graphic->pixelRect = defaultRect;
  lastFingerId = -1;
  position = Vec2(0.0f);
  fingerDownPos = Vec2(0.0f);
  if (touchPad && fadeGUI) setAlpha(kReleasedAlpha);
}

void Joystick_Script::latchedFinger(int fingerId) {
  if (fingerId == lastFingerId) Restart();
}

void Joystick_Script::onFrame() {
  platform::ScreenTexture* graphic = gui.get();
  if (!graphic || !ready_) return;
  if (tapTimeWindow > 0.0f) {
    tapTimeWindow -= engine().time().frameTime();
  } else {
    tapCount = 0;
  }

  const platform::Input& input = engine().input();
  if (input.touchCount() == 0) {
    Restart();
  } else {
    for (const platform::Touch& touch : input.touches()) {
      const Vec2 at = touch.position;
      const bool qualifies = (touchPad && touchZone.contains(at)) || graphic->hitTest(at);
      // The touch's phase is not checked, so a finger sliding onto the stick latches too, and a
      // second finger takes over from the first.
      if (qualifies && (lastFingerId == -1 || lastFingerId != touch.fingerId))
        latch(touch.fingerId, at);
      // Comes after latch(), so a finger moves the stick in the same frame it lands.
      if (lastFingerId == touch.fingerId) follow(touch, at);
    }
  }

  // A touch pad has its position from follow(); here it is read off the knob's rectangle, and the
  // size check avoids dividing by zero.
  if (!touchPad && guiTouchOffset.x > 0.0f && guiTouchOffset.y > 0.0f) {
    const platform::Rect& rect = graphic->pixelRect;
    position.x = (rect.x + guiTouchOffset.x - guiCenter.x) / guiTouchOffset.x;
    position.y = (rect.y + guiTouchOffset.y - guiCenter.y) / guiTouchOffset.y;
  }
  applyDeadZone();
  publish();
}

void Joystick_Script::latch(int fingerId, Vec2 at) {
  if (touchPad) {
    if (fadeGUI) setAlpha(kTouchedAlpha);
    lastFingerId = fingerId;
    fingerDownPos = at;
  }
  lastFingerId = fingerId;
  if (tapTimeWindow > 0.0f) {
    ++tapCount;
  } else {
    tapCount = 1;
    tapTimeWindow = JoystickShared::tapTimeDelta;
  }
  // Skips itself: lastFingerId already holds this finger, so latchedFinger() would reset the stick
  // just latched.
  for (const auto& other : engine().globals().get<JoystickShared>().joysticks) {
    if (Joystick_Script* joystick = other.get(); joystick && joystick != this)
      joystick->latchedFinger(fingerId);
  }
}

void Joystick_Script::follow(const platform::Touch& touch, Vec2 at) {
  if (touch.tapCount > tapCount) tapCount = touch.tapCount;
  if (touchPad) {
    // Measured from where the finger landed, not from the pad's middle: on a zone 200 wide, 50
    // pixels to the right gives 0.5, and 100 or more gives 1.
    position.x = std::clamp((at.x - fingerDownPos.x) / (touchZone.width * 0.5f), -1.0f, 1.0f);
    position.y = std::clamp((at.y - fingerDownPos.y) / (touchZone.height * 0.5f), -1.0f, 1.0f);
  } else {
    platform::ScreenTexture& graphic = *gui;
    // The corner that centres the knob under the finger.
    const Vec2 q = at - guiTouchOffset;
    graphic.pixelRect.x = std::clamp(q.x, guiBoundary.min.x, guiBoundary.max.x);
    graphic.pixelRect.y = std::clamp(q.y, guiBoundary.min.y, guiBoundary.max.y);
  }
  if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled)
    Restart();
}

void Joystick_Script::applyDeadZone() {
  const float absX = std::abs(position.x);
  const float absY = std::abs(position.y);
  auto shape = [&](float value, float magnitude, float zone) {
    zone = std::max(zone, 0.0f);  // a negative zone would let the stick drift
    // A zone of 1 or more silences the axis and would otherwise divide by zero below. When
    // normalised, a value of -0.6 with a zone of 0.2 becomes -(0.4 / 0.8) = -0.5, so output starts
    // from 0 at the zone's edge.
    if (magnitude < zone || zone >= 1.0f) return 0.0f;
    if (!normalize) return value;
    return std::copysign((magnitude - zone) / (1.0f - zone), value);
  };
  position.x = shape(position.x, absX, deadZone.x);
  position.y = shape(position.y, absY, deadZone.y);
}

// The axes are every joystick's value together, so that an idle one does not overwrite
// the one in use; the last to publish in a frame has everybody's latest.
void Joystick_Script::publish() {
  Vec2 sum(0.0f);
  for (const auto& other : engine().globals().get<JoystickShared>().joysticks) {
    if (const Joystick_Script* joystick = other.get(); joystick && joystick->ready_)
      sum += joystick->position;
  }
  platform::Input& input = engine().input();
  // Two sticks pushed to 0.8 the same way sum to 1.6, which goes out as 1.
  input.setVirtualAxis(platform::kAxisHorizontal, std::clamp(sum.x, -1.0f, 1.0f));
  input.setVirtualAxis(platform::kAxisVertical, std::clamp(sum.y, -1.0f, 1.0f));
}

// A hidden joystick must not leave the footballer running on its last value.
void Joystick_Script::onDisabled() {
  if (!gui || !ready_) return;
  // Zeroes this position first, so the sum published next holds only the other joysticks' values.
  Restart();
  publish();
}

}  // namespace game
