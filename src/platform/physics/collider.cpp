/*
 * Holds each collider's shape settings and reports changes to the physics world, which keeps its
 * own copy of the shape. Setters store the value and call shapeChanged, which passes it on while
 * the collider is active; a disabled one is announced by onEnabled instead, with whatever values
 * it has by then. The bounds are computed from the current transform on each call, so they follow
 * a moved object without waiting for a physics step.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_object.h"
#include "platform/transform.h"

namespace platform {

namespace {
// Source of the creation numbers by which physics sorts its entries and contact pairs; atomic, so
// colliders made on different threads still get distinct numbers.
std::atomic<std::uint64_t> nextColliderOrder{1};

float largestAbs(Vec3 v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// The world box around a local box, through the object's whole transform.
Bounds boundsOfLocalBox(const Transform& transform, Vec3 center, Vec3 half) {
  const Mat4 toWorld = transform.localToWorld();
  // Starts inside out, so the first corner replaces both limits.
  Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the corner number choose the signs: corner 5 is binary 101, giving (+1,
    // -1, +1). All eight are needed because a rotation can make any of them the extreme one.
    const Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                    (corner & 4) ? 1.0f : -1.0f);
    const Vec3 world = Vec3(toWorld * Vec4(center + half * sign, 1.0f));
    bounds.min = glm::min(bounds.min, world);
    bounds.max = glm::max(bounds.max, world);
  }
  return bounds;
}
}  // namespace

bool Bounds::contains(Vec3 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
         point.z >= min.z && point.z <= max.z;
}

Collider::Collider(ColliderShape shape) : shape_(shape), order_(nextColliderOrder++) {}

void Collider::setTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::setCenter(Vec3 center) {
  center_ = center;
  shapeChanged();
}

void Collider::setMaterial(float friction, float bounciness) {
  friction_ = friction;
  bounciness_ = bounciness;
  shapeChanged();
}

RigidBody* Collider::attachedRigidBody() const {
  return object().getComponent<RigidBody>();
}

void Collider::onEnabled() {
  engine().physics().colliderChanged(*this);
}

void Collider::onDisabled() {
  engine().physics().colliderRemoved(*this);
}

void Collider::shapeChanged() {
  if (isActiveAndEnabled()) engine().physics().colliderChanged(*this);
}

void SphereCollider::setRadius(float radius) {
  radius_ = std::max(radius, 0.0f);
  shapeChanged();
}

float SphereCollider::worldRadius() const {
  // A sphere cannot become an ellipsoid, so one scale has to serve: radius 0.5 under scale (1, -3,
  // 2) gives 1.5.
  return radius_ * largestAbs(transform().lossyScale());
}

Bounds SphereCollider::bounds() const {
  const Vec3 center = transform().transformPoint(this->center());
  const float radius = worldRadius();
  return {center - Vec3(radius), center + Vec3(radius)};
}

void BoxCollider::setSize(Vec3 size) {
  size_ = glm::max(size, Vec3(0.0f));
  shapeChanged();
}

Bounds BoxCollider::bounds() const {
  return boundsOfLocalBox(transform(), center(), size_ * 0.5f);
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = std::max(radius, 0.0f);
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = std::max(height, 0.0f);
  shapeChanged();
}

void CapsuleCollider::setDirection(int direction) {
  // The value indexes a vector in bounds() and in the physics shape, so it must stay within 0 to
  // 2.
  const int clamped = std::clamp(direction, 0, 2);
  if (clamped == direction_) return;
  direction_ = clamped;
  shapeChanged();
}

Bounds CapsuleCollider::bounds() const {
  Vec3 half(radius_);
  // Radius 0.5 and height 2 along y give half sizes (0.5, 1, 0.5). A height below twice the radius
  // leaves the box of a sphere.
  half[direction_] = std::max(height_ * 0.5f, radius_);
  return boundsOfLocalBox(transform(), center(), half);
}

// The box is flat, with min and max at the object's height, and neither the collider's centre nor
// the object's rotation enters into it.
Bounds GroundPlane::bounds() const {
  const float y = transform().position().y;
  constexpr float kFar = 1e6f;
  return {Vec3(-kFar, y, -kFar), Vec3(kFar, y, kFar)};
}

}  // namespace platform
