#include "ball/camera_framing.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::Vec3;

namespace {

// Nearer than this along the view a point cannot be framed, however wide the lens.
constexpr float kNearest = 0.5f;

// Where the points lie across the view, as tangents of the angle off its centre: x right
// and y up, each divided by the depth along the view.
struct Spread {
  float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
  bool any = false;
  bool behind = false;  // some point is too near or behind the eye
};

Spread spreadOf(Vec3 eye, Vec3 lookAt, std::span<const Vec3> points) {
  Spread spread;
  const Vec3 along = lookAt - eye;
  if (platform::length(along) < 1e-4f) {
    spread.behind = true;
    return spread;
  }
  const platform::Quat towards = glm::inverse(platform::lookRotation(along));
  for (const Vec3& point : points) {
    const Vec3 local = towards * (point - eye);
    if (!(local.z > kNearest)) {
      spread.behind = true;
      continue;
    }
    const float x = local.x / local.z;
    const float y = local.y / local.z;
    if (!spread.any) {
      spread = {x, x, y, y, true, spread.behind};
      continue;
    }
    spread.minX = std::min(spread.minX, x);
    spread.maxX = std::max(spread.maxX, x);
    spread.minY = std::min(spread.minY, y);
    spread.maxY = std::max(spread.maxY, y);
  }
  return spread;
}

// How far the spread [low, high] lies past ±half, as tangents (positive: too far right
// or up); of a spread wider than the view, how far its middle is off the centre.
float excessOf(float low, float high, float half) {
  if (high - low > 2.0f * half) return (low + high) * 0.5f;
  if (high > half) return high - half;
  if (low < -half) return low + half;
  return 0.0f;
}

float tanHalf(float fieldOfView) {
  return std::tan(platform::radians(fieldOfView) * 0.5f);
}

// A view without roll: its heading (positive towards +x) and elevation, in radians.
struct Heading {
  float yaw = 0.0f;
  float pitch = 0.0f;
};

Heading headingOf(Vec3 along) {
  const Vec3 d = platform::safeNormalize(along);
  return {std::atan2(d.x, d.z), platform::safeAsin(d.y)};
}

Vec3 directionOf(Heading h) {
  return {std::sin(h.yaw) * std::cos(h.pitch), std::sin(h.pitch),
          std::cos(h.yaw) * std::cos(h.pitch)};
}

enum class Axis { Across, Up };

// Turns the view about one axis just far enough for the points to fit along it (or to
// centre them, when they spread wider than it shows). Turning right or up moves every
// point left or down, so the excess falls as the turn grows: the edge is found by halving.
Heading settle(Vec3 eye, std::span<const Vec3> points, Heading start, Axis axis, float half) {
  auto turned = [&](float angle) {
    Heading h = start;
    if (axis == Axis::Across) {
      h.yaw += angle;
    } else {
      h.pitch = platform::clampf(h.pitch + angle, -1.5f, 1.5f);
    }
    return h;
  };
  auto excess = [&](Heading h) {
    const Spread spread = spreadOf(eye, eye + directionOf(h), points);
    if (!spread.any) return 0.0f;
    return axis == Axis::Across ? excessOf(spread.minX, spread.maxX, half)
                                : excessOf(spread.minY, spread.maxY, half);
  };
  const float first = excess(start);
  if (first == 0.0f) return start;
  auto unsettled = [&](float angle) { return excess(turned(angle)) * first > 0.0f; };
  float settled = std::atan(first);
  for (int widen = 0; widen < 8 && unsettled(settled); ++widen)
    settled *= 2.0f;
  float unsettledAt = 0.0f;
  for (int step = 0; step < 24; ++step) {
    const float middle = (unsettledAt + settled) * 0.5f;
    if (unsettled(middle)) {
      unsettledAt = middle;
    } else {
      settled = middle;
    }
  }
  return turned(settled);
}

}  // namespace

Vec3 lookAheadOf(Vec3 lookAhead, Vec3 fromCentre, float turnDistance, float across) {
  if (lookAhead == Vec3(0.0f)) return lookAhead;
  float turn = fromCentre.z >= 0.0f ? 1.0f : -1.0f;
  if (turnDistance > 1e-4f) {
    const float t = platform::clampf(fromCentre.z / turnDistance, -1.0f, 1.0f);
    // Odd and smooth, with a flat end at either goal's side.
    turn = t * (3.0f - t * t) * 0.5f;
  }
  return {lookAhead.x - fromCentre.x * across * std::abs(turn), lookAhead.y, lookAhead.z * turn};
}

bool fitsInFrame(Vec3 eye, Vec3 lookAt, std::span<const Vec3> points, Lens lens, float keepClear) {
  const Spread spread = spreadOf(eye, lookAt, points);
  if (spread.behind) return false;
  if (!spread.any) return true;
  const float kept = 1.0f - keepClear;
  const float halfY = tanHalf(lens.fieldOfView) * kept;
  const float halfX = tanHalf(lens.fieldOfView) * lens.aspect * kept;
  return spread.minX >= -halfX && spread.maxX <= halfX && spread.minY >= -halfY &&
         spread.maxY <= halfY;
}

float pullBackToFit(Vec3 lookAt, Vec3 offset, std::span<const Vec3> points, Lens lens,
                    float keepClear, platform::Vec2 pullBack) {
  auto fits = [&](float stretch) {
    return fitsInFrame(lookAt + offset * stretch, lookAt, points, lens, keepClear);
  };
  float failing = pullBack.x;
  float fitting = std::max(pullBack.x, pullBack.y);
  if (fits(failing)) return failing;
  if (!fits(fitting)) return fitting;
  // Farther frames hold more: halve the gap between one that fails and one that fits.
  for (int step = 0; step < 12; ++step) {
    const float middle = (failing + fitting) * 0.5f;
    if (fits(middle)) {
      fitting = middle;
    } else {
      failing = middle;
    }
  }
  return fitting;
}

Frame keepInFrame(Vec3 eye, Vec3 lookAt, std::span<const Vec3> points, Lens lens, float keepClear,
                  float widest) {
  Frame frame{lookAt, lens.fieldOfView};
  const float reach = platform::distance(eye, lookAt);
  if (reach < 1e-3f || lens.aspect <= 0.0f) return frame;
  const float kept = 1.0f - keepClear;
  const float halfY = tanHalf(lens.fieldOfView) * kept;
  const float halfX = halfY * lens.aspect;
  if (!fitsInFrame(eye, lookAt, points, lens, keepClear)) {
    // Each turn shifts the other axis a little: twice round settles both.
    Heading heading = headingOf(lookAt - eye);
    for (int pass = 0; pass < 2; ++pass) {
      heading = settle(eye, points, heading, Axis::Across, halfX);
      heading = settle(eye, points, heading, Axis::Up, halfY);
    }
    frame.lookAt = eye + directionOf(heading) * reach;
  }
  const Spread spread = spreadOf(eye, frame.lookAt, points);
  if (!spread.any) return frame;
  const float needed =
      std::max({std::abs(spread.minY), std::abs(spread.maxY),
                std::max(std::abs(spread.minX), std::abs(spread.maxX)) / lens.aspect}) /
      kept;
  const float widened = platform::degrees(2.0f * std::atan(needed));
  frame.fieldOfView = std::clamp(widened, lens.fieldOfView, std::max(widest, lens.fieldOfView));
  return frame;
}

}  // namespace game
