// Vector and rotation types of the engine, and the few helpers every part needs:
// NaN-safe normalising, look rotations and Euler angles in the game's z-x-y order.
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kWorldUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kWorldForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kWorldRight{1.0f, 0.0f, 0.0f};

inline Quat identityRotation() {
  return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Unit vector along v, or zero when v is too short to have a direction.
Vec3 safeNormalize(Vec3 v);
Vec2 safeNormalize(Vec2 v);

float length(Vec3 v);
float distance(Vec3 a, Vec3 b);

// Rotation about `axis` (need not be unit) by `degrees`; positive turns follow the
// right-hand rule, so a positive turn about the up axis swings forward toward right.
Quat axisRotation(Vec3 axis, float degrees);

// Rotation whose forward axis points along `forward` with its up axis as near `up` as
// possible. Returns `fallback` when `forward` has no direction.
Quat lookRotation(Vec3 forward, Vec3 up = kWorldUp, Quat fallback = identityRotation());

// Euler angles in degrees, applied z first, then x, then y. Angles read back lie in [0, 360).
Quat rotationFromEuler(Vec3 degrees);
Vec3 eulerFromRotation(Quat rotation);

// asin and acos that never go NaN for inputs nudged just past [-1, 1] by rounding.
float safeAsin(float x);
float safeAcos(float x);

inline float radians(float degrees) {
  return degrees * 0.017453292519943295f;
}
inline float degrees(float radians) {
  return radians * 57.29577951308232f;
}

float clampf(float value, float low, float high);
float lerpf(float from, float to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);

// The shortest distance between the segments a0..a1 and b0..b1 (either may be a point).
float segmentDistance(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1);

inline bool isFinite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool isFinite(Quat q) {
  return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

}  // namespace platform
