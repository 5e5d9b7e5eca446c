// Where a scene object stands: local position, rotation and scale relative to its parent,
// and the world-space views and conversions derived from them. The world views are
// cached: a change of the local pose or of the parent marks the object and everything
// under it stale, and the next reader recomputes them (the same arithmetic, so the same
// bits, as walking up the parents every time).
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace platform {

class SceneObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalScale(Vec3 scale);
  Vec3 localEulerAngles() const { return eulerFromRotation(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(rotationFromEuler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  Vec3 eulerAngles() const { return eulerFromRotation(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(rotationFromEuler(degrees)); }
  // Scale as seen in the world: the product of the scales up the hierarchy.
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kWorldForward; }
  Vec3 right() const { return rotation() * kWorldRight; }
  Vec3 up() const { return rotation() * kWorldUp; }
  // Turns so that forward points along `direction`; a zero direction changes nothing.
  void setForward(Vec3 direction);

  // Turns so that forward points at `point`; standing on the point changes nothing.
  void lookAt(Vec3 point, Vec3 worldUp = kWorldUp);
  // Turns about an axis through the object's own origin, given in its own or world space.
  void rotate(Vec3 axis, float degrees, Space space = Space::Self);
  // Turns by Euler angles (z, then x, then y), in its own or world space.
  void rotateEuler(Vec3 degrees, Space space = Space::Self);
  // Moves and turns the object about an axis through `pivot`.
  void rotateAround(Vec3 pivot, Vec3 axis, float degrees);

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  // Points use the whole transform, scale included; directions only the rotation.
  Vec3 transformPoint(Vec3 localPoint) const;
  Vec3 inverseTransformPoint(Vec3 worldPoint) const;
  Vec3 transformDirection(Vec3 localDirection) const { return rotation() * localDirection; }
  Vec3 inverseTransformDirection(Vec3 worldDirection) const;

  // Moves on whenever the world pose may have changed since it was last read.
  std::uint64_t changes() const { return changes_; }

  // Scene graph use: the parent changed.
  void parentChanged() { markStale(); }

 private:
  Mat4 localMatrix() const;
  const Transform* parentTransform() const;
  // Each world view is kept apart, so asking for one recomputes only that one up the
  // parents. What is stale on an object is stale on everything below it too, so marking
  // stops at an object with everything stale.
  enum Views : std::uint8_t {
    kMatrix = 1,
    kInverse = 2,
    kRotation = 4,
    kScale = 8,
    kPosition = 16,
    kAll = 31
  };
  void markStale();
  const Mat4& matrix() const;

  SceneObject& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = identityRotation();
  Vec3 localScale_{1.0f};
  mutable Mat4 localToWorld_{1.0f};
  mutable Mat4 worldToLocal_{1.0f};
  mutable Quat worldRotation_ = identityRotation();
  mutable Vec3 worldPosition_{0.0f};
  mutable Vec3 worldScale_{1.0f};
  mutable std::uint8_t stale_ = kAll;
  std::uint64_t changes_ = 0;
};

}  // namespace platform
