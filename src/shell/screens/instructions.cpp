/*
 * Opening the panel stops game time and closing it sets normal speed again; the panel is this
 * object's first child.
 */
#include "shell/screens/instructions.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/time.h"

namespace game {

void Ins::Ins_Button() {
  if (platform::SceneObject* panel = object().child(0)) panel->setActive(true);
  engine().time().setTimeScale(0.0f);
}

void Ins::Ok() {
  engine().time().setTimeScale(1.0f);
  if (platform::SceneObject* panel = object().child(0)) panel->setActive(false);
}

}  // namespace game
