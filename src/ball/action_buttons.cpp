/*
 * Relays the two buttons' pointer events to the Sphere component of the object each script refers
 * to; when there is no such object or component, the event does nothing.
 */
#include "ball/action_buttons.h"

#include "ball/sphere.h"
#include "platform/scene_object.h"

namespace game {

namespace {
Sphere* ballOf(const platform::ObjectRef& object) {
  platform::SceneObject* target = object.get();
  return target ? target->getComponent<Sphere>() : nullptr;
}
}  // namespace

void Pass_Script::Down() {
  if (Sphere* ball = ballOf(sphere)) ball->pressiPhonePassButton = true;
}

void Pass_Script::Up() {
  if (Sphere* ball = ballOf(sphere)) ball->pressiPhonePassButton = false;
}

void Shoot_Script::Down() {
  if (Sphere* ball = ballOf(sphere)) ball->pressiPhoneShootButton = true;
}

void Shoot_Script::Up() {
  if (Sphere* ball = ballOf(sphere)) {
    // Unlike a pass, a released shot also leaves a finished mark.
    ball->bShootButtonFinished = true;
    ball->pressiPhoneShootButton = false;
  }
}

}  // namespace game
