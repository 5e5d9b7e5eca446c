#include "platform/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene_object.h"

namespace platform {

const Transform* Transform::parentTransform() const {
  const SceneObject* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

void Transform::setLocalRotation(Quat rotation) {
  if (isFinite(rotation) && glm::dot(rotation, rotation) > 0.0f)
    localRotation_ = glm::normalize(rotation);
}

Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorld() const {
  const Transform* parent = parentTransform();
  return parent ? parent->localToWorld() * localMatrix() : localMatrix();
}

Mat4 Transform::worldToLocal() const {
  return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
  const Transform* parent = parentTransform();
  return parent ? parent->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 position) {
  const Transform* parent = parentTransform();
  localPosition_ = parent ? parent->inverseTransformPoint(position) : position;
}

Quat Transform::rotation() const {
  const Transform* parent = parentTransform();
  return parent ? parent->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat rotation) {
  const Transform* parent = parentTransform();
  setLocalRotation(parent ? glm::inverse(parent->rotation()) * rotation : rotation);
}

Vec3 Transform::lossyScale() const {
  const Transform* parent = parentTransform();
  return parent ? parent->lossyScale() * localScale_ : localScale_;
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
  setPosition(pivot + turn * (position() - pivot));
  setRotation(turn * rotation());
}

Vec3 Transform::transformPoint(Vec3 localPoint) const {
  return Vec3(localToWorld() * Vec4(localPoint, 1.0f));
}

Vec3 Transform::inverseTransformPoint(Vec3 worldPoint) const {
  return Vec3(worldToLocal() * Vec4(worldPoint, 1.0f));
}

Vec3 Transform::inverseTransformDirection(Vec3 worldDirection) const {
  return glm::inverse(rotation()) * worldDirection;
}

}  // namespace platform
