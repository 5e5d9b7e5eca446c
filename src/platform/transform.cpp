/*
 * Computes a scene object's world pose from its local one and its parents, on demand. The setters
 * for world values convert them into the parent's space and end in the local setters, which call
 * markStale to flag the object and its descendants. A reader recomputes just the view it needs,
 * asking the parent for its cached view first. Without a parent, local and world are the same.
 */
#include "platform/transform.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cstring>

#include "platform/scene_object.h"

namespace platform {

const Transform* Transform::parentTransform() const {
  const SceneObject* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

namespace {

// Bit for bit: writing the very value already there changes nothing a reader could see,
// so it keeps the caches.
template <class T>
bool sameBits(const T& a, const T& b) {
  // Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to itself when its bits match.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Reading a cached view freshens at least one view on every ancestor, so an object that is wholly
// stale has nothing fresh below it and the walk can stop there. Repeated writes between reads thus
// count as one change.
void Transform::markStale() {
  // Fully stale: nothing has been read since the last change, which was counted.
  if (stale_ == kAll) return;
  stale_ = kAll;
  ++changes_;
  for (SceneObject* child : owner_.children())
    child->transform().markStale();
}

const Mat4& Transform::matrix() const {
  if (stale_ & kMatrix) {
    const Transform* parent = parentTransform();
    localToWorld_ = parent ? parent->matrix() * localMatrix() : localMatrix();
    stale_ &= static_cast<std::uint8_t>(~kMatrix);
  }
  return localToWorld_;
}

Mat4 Transform::localToWorld() const {
  return matrix();
}

Mat4 Transform::worldToLocal() const {
  if (stale_ & kInverse) {
    worldToLocal_ = glm::affineInverse(matrix());  // a pose is always affine

    stale_ &= static_cast<std::uint8_t>(~kInverse);
  }
  return worldToLocal_;
}

Quat Transform::rotation() const {
  if (stale_ & kRotation) {
    const Transform* parent = parentTransform();
    worldRotation_ = parent ? parent->rotation() * localRotation_ : localRotation_;
    stale_ &= static_cast<std::uint8_t>(~kRotation);
  }
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  if (stale_ & kScale) {
    const Transform* parent = parentTransform();
    // The product goes component by component and ignores rotations: (2, 1, 1) over (1, 1, 3)
    // gives (2, 1, 3) however the child is turned.
    worldScale_ = parent ? parent->lossyScale() * localScale_ : localScale_;
    stale_ &= static_cast<std::uint8_t>(~kScale);
  }
  return worldScale_;
}

void Transform::setLocalPosition(Vec3 position) {
  if (sameBits(position, localPosition_)) return;
  localPosition_ = position;
  markStale();
}

void Transform::setLocalRotation(Quat rotation) {
  // A zero or non-finite quaternion can't be normalized into a rotation, so the old one stays.
  if (!isFinite(rotation) || glm::dot(rotation, rotation) <= 0.0f) return;
  const Quat normalized = glm::normalize(rotation);
  if (sameBits(normalized, localRotation_)) return;
  localRotation_ = normalized;
  markStale();
}

void Transform::setLocalScale(Vec3 scale) {
  if (sameBits(scale, localScale_)) return;
  localScale_ = scale;
  markStale();
}

Mat4 Transform::localMatrix() const {
  // Points are scaled first, then turned, then moved, so the object's own scale and rotation don't
  // shift its position.
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Vec3 Transform::position() const {
  if (stale_ & kPosition) {
    const Transform* parent = parentTransform();
    worldPosition_ = parent ? parent->transformPoint(localPosition_) : localPosition_;
    stale_ &= static_cast<std::uint8_t>(~kPosition);
  }
  return worldPosition_;
}

void Transform::setPosition(Vec3 position) {
  const Transform* parent = parentTransform();
  // Under an unturned parent at x = 10 with scale 2, world x = 12 becomes local x = 1.
  setLocalPosition(parent ? parent->inverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
  const Transform* parent = parentTransform();
  setLocalRotation(parent ? glm::inverse(parent->rotation()) * rotation : rotation);
}

void Transform::setForward(Vec3 direction) {
  setRotation(lookRotation(direction, kWorldUp, rotation()));
}

void Transform::lookAt(Vec3 point, Vec3 worldUp) {
  setRotation(lookRotation(point - position(), worldUp, rotation()));
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  const Quat turn = axisRotation(axis, degrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    setLocalRotation(localRotation_ * turn);
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::rotateEuler(Vec3 degrees, Space space) {
  const Quat turn = rotationFromEuler(degrees);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * turn);
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::rotateAround(Vec3 pivot, Vec3 axis, float degrees) {
  const Quat turn = axisRotation(axis, degrees);
  // The offset from the pivot is turned and added back: half a turn about y around the origin
  // takes (1, 0, 0) to (-1, 0, 0).
  setPosition(pivot + turn * (position() - pivot));
  setRotation(turn * rotation());
}

Vec3 Transform::transformPoint(Vec3 localPoint) const {
  return Vec3(matrix() * Vec4(localPoint, 1.0f));
}

Vec3 Transform::inverseTransformPoint(Vec3 worldPoint) const {
  return Vec3(worldToLocal() * Vec4(worldPoint, 1.0f));
}

Vec3 Transform::inverseTransformDirection(Vec3 worldDirection) const {
  return glm::inverse(rotation()) * worldDirection;
}

}  // namespace platform
