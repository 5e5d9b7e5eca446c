/*
 * Setters filter and store the body's state, and those that alter how it is simulated tell the
 * physics world through changed(). Forces gather in pendingForce_ until takePendingForce() hands
 * them over and clears them, while position and rotation live in the transform alone.
 */
#include "platform/physics/rigid_body.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene_object.h"
#include "platform/transform.h"

namespace platform {

void RigidBody::setMass(float mass) {
  // Zero, negative, NaN and infinite masses all become 1e-6, so addForce can divide by mass_.
  mass_ = std::isfinite(mass) && mass > 1e-6f ? mass : 1e-6f;
  changed();
}

void RigidBody::setUseGravity(bool use) {
  if (use == useGravity_) return;
  useGravity_ = use;
  changed();
}

void RigidBody::setFreezeRotation(bool freeze) {
  if (freeze == freezeRotation_) return;
  freezeRotation_ = freeze;
  // Spin left here would stay, since setAngularVelocity ignores calls while rotation is frozen.
  if (freeze) angularVelocity_ = Vec3(0.0f);
  changed();
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  velocity_ = angularVelocity_ = pendingForce_ = Vec3(0.0f);
  changed();
}

void RigidBody::setVelocity(Vec3 velocity) {
  if (isFinite(velocity) && !kinematic_) velocity_ = velocity;
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
  if (isFinite(velocity) && !kinematic_ && !freezeRotation_) angularVelocity_ = velocity;
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
  if (kinematic_ || !isFinite(force)) return;
  if (mode == ForceMode::Impulse) {
    // An impulse of 10 on a mass of 2 adds 5 to the velocity immediately.
    velocity_ += force / mass_;
  } else {
    pendingForce_ += force;
  }
}

Vec3 RigidBody::takePendingForce() {
  const Vec3 force = pendingForce_;
  pendingForce_ = Vec3(0.0f);
  return force;
}

Vec3 RigidBody::position() const {
  return transform().position();
}
void RigidBody::setPosition(Vec3 position) {
  transform().setPosition(position);
}
Quat RigidBody::rotation() const {
  return transform().rotation();
}
void RigidBody::setRotation(Quat rotation) {
  transform().setRotation(rotation);
}

void RigidBody::onEnabled() {
  changed();
}
void RigidBody::onDisabled() {
  changed();
}

void RigidBody::changed() {
  // An object inactive in the hierarchy sends no notice unless this component is destroyed.
  if (object().activeInHierarchy() || isDestroyed()) engine().physics().bodyChanged(*this);
}

}  // namespace platform
