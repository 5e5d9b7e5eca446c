/*
 * Turns the object from the mouse axes each frame, either by a relative yaw alone or by angles
 * rebuilt from the pitch kept in rotationY.
 */
#include "effects/mouse_look.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_object.h"
#include "platform/transform.h"

namespace game {

void MouseLook::onFirstFrame() {
  // Keeps physics from turning the body against the mouse.
  if (auto* body = object().getComponent<platform::RigidBody>()) body->setFreezeRotation(true);
}

void MouseLook::onFrame() {
  const platform::Input& input = engine().input();
  const float mouseX = input.axis(platform::kAxisMouseX);
  const float mouseY = input.axis(platform::kAxisMouseY);
  platform::Transform& turned = transform();
  if (axes == RotationAxes::MouseX) {
    turned.rotate(platform::kWorldUp, mouseX * sensitivityX, platform::Space::Self);
    return;
  }
  // With rotationY at 50, a mouseY of 1 would give 65 and is held at 60.
  rotationY = platform::clampf(rotationY + mouseY * sensitivityY, minimumY, maximumY);
  float yaw = turned.localEulerAngles().y;
  if (axes == RotationAxes::MouseXAndY) yaw += mouseX * sensitivityX;
  turned.setLocalEulerAngles({-rotationY, yaw, 0.0f});
}

}  // namespace game
