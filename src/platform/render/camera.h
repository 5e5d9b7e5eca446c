// A perspective camera looking along its object's forward axis. The window draws the
// scene through the main camera; the game asks it where a world point lands on screen.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearPlane = 0.3f;
  float farPlane = 1000.0f;
  Vec4 background{0.35f, 0.55f, 0.85f, 1.0f};
  // Of the active cameras, the one with the highest depth draws the scene.
  int depth = 0;

  // Pixels from the bottom-left corner, and the depth along the view in world units.
  Vec3 worldToScreenPoint(Vec3 world) const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  float aspect() const;
};

// The first enabled camera on an object tagged "MainCamera", or null.
Camera* mainCamera(class Engine& engine);
// The active camera with the highest depth (the earliest of equals), or null.
Camera* drawingCamera(class Engine& engine);

}  // namespace platform
