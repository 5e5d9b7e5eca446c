/*
 * Implements the vector, rotation and segment helpers on top of glm. Degenerate input is answered
 * with a defined value: safeNormalize gives zero for a vector without a usable direction, and the
 * rotation builders test for that zero to choose a fallback. The rotation functions share one
 * convention, with right, up and forward as the x, y and z columns, and the two Euler functions
 * must keep the same multiplication order to undo each other.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kTinyLengthSquared = 1e-20f;

float wrapDegrees(float angle) {
  float wrapped = std::fmod(angle, 360.0f);
  // fmod keeps the sign of its input, so -90 becomes 270 here. A tiny negative such as -0.000001
  // rounds to exactly 360 when 360 is added, which the next check turns into 0.
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}
}  // namespace

Vec3 safeNormalize(Vec3 v) {
  const float lengthSquared = glm::dot(v, v);
  // Written as a negated comparison so that NaN, which fails any comparison, also returns zero.
  // The finite check catches components so large that their squares overflow.
  if (!(lengthSquared > kTinyLengthSquared) || !std::isfinite(lengthSquared)) return Vec3(0.0f);
  return v / std::sqrt(lengthSquared);
}

Vec2 safeNormalize(Vec2 v) {
  const float lengthSquared = glm::dot(v, v);
  if (!(lengthSquared > kTinyLengthSquared) || !std::isfinite(lengthSquared)) return Vec2(0.0f);
  return v / std::sqrt(lengthSquared);
}

float length(Vec3 v) {
  return std::sqrt(glm::dot(v, v));
}

float distance(Vec3 a, Vec3 b) {
  return length(a - b);
}

Quat axisRotation(Vec3 axis, float angleDegrees) {
  const Vec3 unit = safeNormalize(axis);
  if (unit == Vec3(0.0f)) return identityRotation();
  return glm::angleAxis(radians(angleDegrees), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up, Quat fallback) {
  const Vec3 f = safeNormalize(forward);
  if (f == Vec3(0.0f)) return fallback;
  // Up cross forward gives right: y cross z is x. The result is zero when the two are parallel or
  // `up` has no direction.
  Vec3 r = safeNormalize(glm::cross(up, f));
  if (r == Vec3(0.0f)) {
    // Looking straight along `up`: keep the fallback's right axis as far as it is usable.
    r = safeNormalize(glm::cross(fallback * kWorldUp, f));
    if (r == Vec3(0.0f)) r = safeNormalize(glm::cross(kWorldForward, f));
    if (r == Vec3(0.0f)) r = kWorldRight;
  }
  const Vec3 u = glm::cross(f, r);
  // The columns are the images of x, y and z, so the order r, u, f is what makes the rotation take
  // world forward to f.
  return glm::normalize(glm::quat_cast(Mat3(r, u, f)));
}

Quat rotationFromEuler(Vec3 angles) {
  const Quat x = glm::angleAxis(radians(angles.x), kWorldRight);
  const Quat y = glm::angleAxis(radians(angles.y), kWorldUp);
  const Quat z = glm::angleAxis(radians(angles.z), kWorldForward);
  return y * x * z;
}

Vec3 eulerFromRotation(Quat rotation) {
  // m[column][row] of R = Ry * Rx * Rz.
  const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // In this product the entry equals minus the sine of the x angle, so x comes from it alone and
  // lies within -90 to 90 before wrapping: -30 reads back as 330.
  const float sinX = -m[2][1];
  const float x = safeAsin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: roll folds into yaw.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return Vec3(wrapDegrees(degrees(x)), wrapDegrees(degrees(y)), wrapDegrees(degrees(z)));
}

float safeAsin(float x) {
  return std::asin(std::clamp(x, -1.0f, 1.0f));
}
float safeAcos(float x) {
  return std::acos(std::clamp(x, -1.0f, 1.0f));
}

float clampf(float value, float low, float high) {
  return std::min(std::max(value, low), high);
}

// Take a from (0,0,0) to (2,0,0) and b from (3,1,0) to (3,4,0). The line solve gives s = 54/36,
// clamped to 1, and t = -3/9. As t is below 0 it becomes 0 and s is solved again, staying 1, so
// the distance is that from (2,0,0) to (3,1,0), about 1.414.
float segmentDistance(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
  // The closest points by the usual clamped solve of the two segments' parameters.
  const Vec3 d1 = a1 - a0;
  const Vec3 d2 = b1 - b0;
  const Vec3 r = a0 - b0;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  constexpr float kTiny = 1e-12f;
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kTiny && e <= kTiny) return length(r);
  if (a <= kTiny) {
    t = clampf(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = clampf(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denominator = a * e - b * b;
      // Parallel segments make the denominator vanish; any s would do as a start, so 0 is taken
      // and t follows from it.
      s = denominator > kTiny ? clampf((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the point on b, so s must be found again for that end point.
      if (t < 0.0f) {
        t = 0.0f;
        s = clampf(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = clampf((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return distance(a0 + d1 * s, b0 + d2 * t);
}

float lerpf(float from, float to, float t) {
  return from + (to - from) * t;
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
  return from + (to - from) * t;
}

}  // namespace platform
