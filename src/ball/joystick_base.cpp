#include "ball/joystick_base.h"

#include "ball/joystick_script.h"
#include "platform/engine.h"
#include "platform/gui/screen_texture.h"

namespace game {

void JoystickBase::onLateFrame() {
  // The stick works out its resting rectangle, in whole screen pixels, once it is made; the
  // pad takes it, anchored at the screen's corner just below the stick.
  const Joystick_Script* joystick = stick.get();
  auto* pad = object().getComponent<platform::ScreenTexture>();
  if (!joystick || !pad) return;
  pad->pixelRect = joystick->defaultRect;
  transform().setPosition({0.0f, 0.0f, joystick->transform().position().z - 0.5f});
}

}  // namespace game
