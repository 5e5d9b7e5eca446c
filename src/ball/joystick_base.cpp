#include "ball/joystick_base.h"

#include "ball/joystick_script.h"
#include "platform/engine.h"
#include "platform/gui/screen_texture.h"
#include "platform/scene_object.h"
#include "platform/transform.h"

namespace game {

void JoystickBase::onFirstFrame() {
  // The stick has worked out its resting rectangle, in whole screen pixels, when it was
  // made, and keeps it; the pad takes it, anchored at the screen's corner just below it.
  const Joystick_Script* joystick = stick.get();
  auto* pad = object().getComponent<platform::ScreenTexture>();
  if (!joystick || !pad) return;
  pad->pixelRect = joystick->defaultRect;
  transform().setPosition({0.0f, 0.0f, joystick->transform().position().z - 0.5f});
}

}  // namespace game
