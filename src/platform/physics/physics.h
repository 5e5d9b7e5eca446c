// The physics world on Bullet: rigid bodies, colliders and trigger volumes, stepped once
// per fixed step, after which trigger and contact reports go to the components.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/math.h"

namespace platform {

class Collider;
class Engine;
class RigidBody;

class Physics {
 public:
  explicit Physics(Engine& engine);
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;
  ~Physics();

  Vec3 gravity() const;
  void setGravity(Vec3 gravity);

  // One fixed step of `seconds`: bodies move, then reports are sent.
  void step(float seconds);

  // Component use: a collider was enabled or changed (rebuilt before the next step), or
  // left the world (at once, with its pairs ended silently).
  void colliderChanged(Collider& collider);
  void colliderRemoved(Collider& collider);
  void bodyChanged(RigidBody& body);

  std::size_t objectCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
