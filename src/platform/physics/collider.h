// Colliders: the shapes that touch, block and fill trigger volumes. A collider on an
// object with a rigid body is that body's shape; one without is fixed in the world but
// follows its object when the object is moved.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class RigidBody;
class SceneObject;

struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  bool contains(Vec3 point) const;
};

enum class ColliderShape { Sphere, Box, Capsule, GroundPlane };

class Collider : public Component {
 public:
  ColliderShape shape() const { return shape_; }

  // A trigger reports overlaps and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);
  float friction() const { return friction_; }
  float bounciness() const { return bounciness_; }
  void setMaterial(float friction, float bounciness);

  // The rigid body on the same object, if any.
  RigidBody* attachedRigidBody() const;
  // World-space box around the collider.
  virtual Bounds bounds() const = 0;
  std::uint64_t order() const { return order_; }

 protected:
  explicit Collider(ColliderShape shape);
  void onEnabled() override;
  void onDisabled() override;
  // Size, axis or placement changed: the physics world rebuilds the shape.
  void shapeChanged();

 private:
  ColliderShape shape_;
  bool isTrigger_ = false;
  Vec3 center_{0.0f};
  float friction_ = 0.5f;
  float bounciness_ = 0.0f;
  std::uint64_t order_;
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ColliderShape::Sphere) {}
  float radius() const { return radius_; }
  void setRadius(float radius);
  // The radius in the world: the largest scale of the object applies.
  float worldRadius() const;
  Bounds bounds() const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ColliderShape::Box) {}
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);
  Bounds bounds() const override;

 private:
  Vec3 size_{1.0f};
};

class CapsuleCollider : public Collider {
 public:
  // Axis of the capsule in its object's space.
  enum Direction { AlongX = 0, AlongY = 1, AlongZ = 2 };

  CapsuleCollider() : Collider(ColliderShape::Capsule) {}
  float radius() const { return radius_; }
  // Whole height, caps included.
  float height() const { return height_; }
  int direction() const { return direction_; }
  void setRadius(float radius);
  void setHeight(float height);
  void setDirection(int direction);
  Bounds bounds() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = AlongY;
};

// The ground: an endless horizontal plane at its object's height.
class GroundPlane : public Collider {
 public:
  GroundPlane() : Collider(ColliderShape::GroundPlane) {}
  Bounds bounds() const override;
};

// What a contact report tells each side about the other.
struct Contact {
  Collider& other;
  SceneObject& otherObject;
  RigidBody* otherBody;
};

}  // namespace platform
